/*
 * Compares the audio table in the game data with the clip names the game needs. The wanted names
 * are a fixed list plus the sound of each effect found in the effects prefab, gathered in a set so
 * that a shared clip is checked once. Each name must be found in the table with a positive length.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "battle/fx/SceneFxStore.h"
#include "platform/assets/Template.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "shell/audio/AudioConfig.h"

namespace game {
namespace {

// The path is handed to the parser along with the text read from it.
std::shared_ptr<platform::Template> Shipped(const std::string& file) {
    const std::string path = std::string(GAME_DATA_DIR) + "/AssetBundles/Android/" + file;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return platform::Template::Parse(text.str(), path, "shipped");
}

// Every clip the game asks for by name, and every sound an effect names, is in the shipped table.
TEST(AudioTableTest, TheShippedTableHoldsEveryClipTheGameAndTheEffectsName) {
    platform::MainLoop::ResetWorld();
    auto table = Shipped("prefabs/common/AudioConfig.prefab")->GetComponent<AudioConfig>();
    ASSERT_NE(table, nullptr);
    std::set<std::string> wanted{"Click", "Swipe", "Pop", "Close", "Cast", "Win", "Lose", "Coins", "HallLoop",
                                 "CombatLoop"};
    // Unlike the table, which is read from the template, the effects are instantiated into the
    // world, so the world is reset before and after.
    platform::SceneObject* effects = Shipped("prefabs/combat/FxConfig.prefab")->Instantiate();
    for (auto* store : effects->GetComponentsInChildren<SceneFxStore>(true))
        for (const auto& item : store->fxList)
            if (!item->audioName.empty()) wanted.insert(item->audioName);
    for (const auto& clip : wanted) {
        SCOPED_TRACE(clip);
        auto found = table->Find(clip);
        ASSERT_NE(found, nullptr);
        EXPECT_GT(found->length, 0);
    }
    platform::MainLoop::ResetWorld();
}

}  // namespace
}  // namespace game
