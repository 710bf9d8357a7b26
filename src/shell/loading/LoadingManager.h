#pragma once
#include <string>
#include <vector>

#include "battle/records/CombatGroup.h"
#include "framework/core/Singleton.h"
#include "platform/async/Task.h"

namespace game {

// The game's bundle loads grouped into phases: the overlay's, the common, the hero's, a battle's
// monsters and the combat effects, and the warm-up of the home hall's screens. Holds no state;
// a failed load fails the phase's task.
class LoadingManager : public Singleton<LoadingManager> {
public:
    platform::Task<void> LoadLoadingUIAssetBundles();
    platform::Task<void> LoadCommonAssetBundles();
    platform::Task<void> LoadHeroAssetBundles(int heroId);
    platform::Task<void> LoadMonstersAssetBundles(std::vector<CombatGroup> monsters);
    platform::Task<void> LoadMonsterAssetBundles(int monsterId);
    platform::Task<void> LoadCombatFxAssetBundles();
    // Warms up the hall's screens together, without the overlay, and waits for all of them.
    platform::Task<void> WarmUpUIs();

    // The folders of a battle's monsters, each once, in first-use order.
    static std::vector<std::string> MonstersFolders(const std::vector<CombatGroup>& monsters);
    // The model and texture folders of the monster's family (1000 and 2000 only).
    static void AddMonsterFbxAndTextures(int monsterId, std::vector<std::string>& paths);
    // The animation folder: the family plus the id's last digit.
    static void AddAnimatonsPath(int monsterId, std::vector<std::string>& paths);

private:
    friend class Singleton<LoadingManager>;
    LoadingManager() = default;
    platform::Task<void> FetchAll(std::vector<std::string> names);
};

}  // namespace game
