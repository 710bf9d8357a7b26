#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/loading/LoadingManager.h"

namespace game {
namespace {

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

}  // namespace
}  // namespace game
