/*
 * Checks which asset folders a set of monster waves needs, and that the bundles for a battle load.
 * The first test is pure list work on LoadingManager, while the second drives two of its loading
 * tasks to their end on the main loop, one after the other. The bundle flag and the asset manager
 * outlive a single test, so the second test puts both back when it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "platform/core/Settings.h"
#include "platform/scene/MainLoop.h"
#include "shell/loading/LoadingManager.h"

namespace game {
namespace {

// Builds one group for each inner list, in order. An empty inner list still gives a group, one
// without members, which is what the last case of the folder test passes in.
std::vector<CombatGroup> Waves(const std::vector<std::vector<int>>& ids) {
    std::vector<CombatGroup> waves;
    for (const auto& wave : ids) {
        CombatGroup& group = waves.emplace_back();
        for (int id : wave) group.AddMember(id, 1, 0, false);
    }
    return waves;
}

TEST(LoadingPhasesTest, MonsterFoldersByFamilyAndAnimationEachOnce) {
    using Folders = std::vector<std::string>;
    struct Case {
        std::vector<std::vector<int>> waves;
        Folders folders;
    };
    for (const Case& c : {
             // The repeated 1009 adds its folders once, and 1023 shares the family folders of 1000
             // but takes its animations from 1003, the family plus the last digit.
             Case{{{1009, 1009}, {1023}},
                  {"Fbx/Monsters/1000", "Textures/Monster/1000", "Animatons/1009", "Prefabs/Character/Monsters/1009",
                   "Animatons/1003", "Prefabs/Character/Monsters/1023"}},
             Case{{{2015}}, {"Fbx/Monsters/2000", "Textures/Monster/2000", "Animatons/2005",
                             "Prefabs/Character/Monsters/2015"}},
             Case{{{3021}}, {"Animatons/3001", "Prefabs/Character/Monsters/3021"}},
             Case{{{}}, {}}}) {
        EXPECT_EQ(LoadingManager::MonstersFolders(Waves(c.waves)), c.folders);
    }
}


// The phases a battle request runs find every bundle they ask for in the shipped data folder.
TEST(LoadingPhasesTest, ABattlesPhasesLoadFromTheShippedData) {
    platform::MainLoop::ResetWorld();
    platform::Settings::Load(GAME_DATA_DIR);
    AssetManager::useAssetBundle() = true;
    AssetManager::ResetInstance();
    auto fx = LoadingManager::Instance().LoadCombatFxAssetBundles();
    // These checks do not stop the test on failure, so the clean-up at the end still runs.
    EXPECT_TRUE(platform::MainLoop::RunUntilDone(fx, 200));
    EXPECT_FALSE(fx.IsFaulted());
    std::vector<int> monsters;
    // Fills the first wave with 1001 to 1007 and 2001 to 2007.
    for (int family : {1000, 2000})
        for (int i = 1; i <= 7; ++i) monsters.push_back(family + i);
    auto waves = LoadingManager::Instance().LoadMonstersAssetBundles(Waves({monsters, {1011, 1016}}));
    EXPECT_TRUE(platform::MainLoop::RunUntilDone(waves, 200));
    EXPECT_FALSE(waves.IsFaulted());
    AssetManager::useAssetBundle() = false;
    AssetManager::ResetInstance();
    platform::MainLoop::ResetWorld();
}

}  // namespace
}  // namespace game
