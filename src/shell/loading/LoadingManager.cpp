/*
 * Gathers the asset bundle names each part of the game needs, loads them, and builds screens ahead
 * of their first showing. Monster ids are turned into folder names by arithmetic on their digits,
 * with duplicates dropped, since many monsters share models and animations. Monster groups and
 * combat effects go through FetchAll, which throws on a bundle that comes back empty; the other
 * loads hand their list to the AssetManager in one call.
 */
#include "shell/loading/LoadingManager.h"

#include <algorithm>
#include <stdexcept>

#include "combat/attr/CombatUnitVo.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "shell/home/HallPages.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"
#include "shell/ui/LoadingUI.h"

namespace game {
namespace {

// Keeps the order of first appearance, so a folder shared by several monsters is requested once.
void AddOnce(std::vector<std::string>& paths, std::string path) {
    if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
}

// Integer division drops the last three digits: 1203 becomes 1000.
int Family(int monsterId) { return monsterId / 1000 * 1000; }

// Takes the name by value so that the coroutine owns it while suspended; the caller's temporary
// string is gone by then.
platform::Task<void> WarmUp(std::string uiName) {
    co_await UIManager::Instance().WarmUp(uiName, false);
}

platform::Task<void> WarmUpAlert() {
    co_await UIManager::Instance().WarmUp<Alert>(false);
}

}  // namespace

platform::Task<void> LoadingManager::LoadLoadingUIAssetBundles() {
    std::vector<std::string> bundles{"Prefabs/UI/Loading", "Sprites/Loading"};
    co_await AssetManager::Instance().LoadAssetBundles(std::move(bundles));
    // The loading screen is built only after its own bundles have arrived.
    co_await UIManager::Instance().WarmUp<LoadingUI>(false);
}

platform::Task<void> LoadingManager::LoadCommonAssetBundles() {
    std::vector<std::string> bundles{"CommonShaders", "CommonMats", "CommonTextures", "Prefabs/UI/Components"};
    co_await AssetManager::Instance().LoadAssetBundles(std::move(bundles));
}

platform::Task<void> LoadingManager::LoadHeroAssetBundles(int heroId) {
    std::vector<std::string> bundles{"Prefabs/Character/Hero/" + std::to_string(heroId), "Fbx/Hero"};
    co_await AssetManager::Instance().LoadAssetBundles(std::move(bundles));
}

// Only families 1000 and 2000 add model and texture folders: 2105 adds both for 2000, while 3001
// adds nothing.
void LoadingManager::AddMonsterFbxAndTextures(int monsterId, std::vector<std::string>& paths) {
    const int family = Family(monsterId);
    if (family != 1000 && family != 2000) return;
    AddOnce(paths, "Fbx/Monsters/" + std::to_string(family));
    AddOnce(paths, "Textures/Monster/" + std::to_string(family));
}

void LoadingManager::AddAnimatonsPath(int monsterId, std::vector<std::string>& paths) {
    // The family plus the last digit, so 1203 and 1213 both use 1003.
    const int animationId = monsterId % 10 + Family(monsterId);
    GAME_LOG("AddAnimatonsPath monsterId: " + std::to_string(monsterId) +
             " animatonId: " + std::to_string(animationId));
    AddOnce(paths, "Animatons/" + std::to_string(animationId));
}

// Monsters 1203 and 1213 together give five paths: models and textures for 1000, animations for
// 1003, and one prefab folder each.
std::vector<std::string> LoadingManager::MonstersFolders(const std::vector<CombatGroup>& monsters) {
    std::vector<std::string> paths;
    for (const auto& group : monsters)
        for (const auto& member : group.Members()) {
            AddMonsterFbxAndTextures(member->Id, paths);
            AddAnimatonsPath(member->Id, paths);
            AddOnce(paths, "Prefabs/Character/Monsters/" + std::to_string(member->Id));
        }
    return paths;
}

// Fetches every bundle at once and waits for all; a bundle that cannot be fetched fails the phase.
platform::Task<void> LoadingManager::FetchAll(std::vector<std::string> names) {
    std::vector<platform::Task<std::shared_ptr<Asset>>> loads;
    for (const auto& name : names) loads.push_back(AssetManager::Instance().GetAssetBundle(name));
    // Loads and names share an index, which lets the error name the bundle that failed.
    for (size_t i = 0; i < loads.size(); ++i)
        if (!co_await loads[i]) throw std::runtime_error("the bundle " + names[i] + " could not be fetched");
}

// With no monsters the list is empty and the task finishes without fetching.
platform::Task<void> LoadingManager::LoadMonstersAssetBundles(std::vector<CombatGroup> monsters) {
    co_await FetchAll(MonstersFolders(monsters));
}

platform::Task<void> LoadingManager::LoadMonsterAssetBundles(int monsterId) {
    // The monster's own animation folder goes in first, then the shared one: 1203 asks for 1203
    // and 1003. For 1003 the two are the same and AddOnce keeps one.
    std::vector<std::string> paths{"Animatons/" + std::to_string(monsterId),
                                   "Prefabs/Character/Monsters/" + std::to_string(monsterId), "Mats/Monster"};
    AddMonsterFbxAndTextures(monsterId, paths);
    AddAnimatonsPath(monsterId, paths);
    co_await AssetManager::Instance().LoadAssetBundles(paths);
}

platform::Task<void> LoadingManager::LoadCombatFxAssetBundles() {
    std::vector<std::string> bundles{"Prefabs/Combat/Buff",       "Prefabs/Combat/Common",
                                     "Prefabs/Combat/Skill/Impact", "Prefabs/Combat/Skill/Nova",
                                     "Prefabs/Combat/Skill/PillarBlast", "Prefabs/Combat/Special", "Fbx/Fx"};
    co_await FetchAll(std::move(bundles));
}

platform::Task<void> LoadingManager::WarmUpUIs() {
    // Every warm-up starts before any is awaited, in the hall's order; the classes are the ones provided
    // under these names (ScreenKinds), the hall's empty pages where no screen is built.
    std::vector<platform::Task<void>> warmUps;
    // Must precede the loop, because the warm-ups find their screen classes by the names provided
    // here.
    pages::ProvideHallPages();
    for (const char* screen : {"BlessUI", "EquipUI", "StageUI", "StageUnitUI", "ShopUI", "ForgeUI", "OfflineBonusUI",
                               "TaskUI", "SettingUI", "DecomposeSettingUI", "DailyBonusUI", "LegendShopUI"})
        warmUps.push_back(WarmUp(screen));
    // The alert is warmed up by type, not by name, and joins the same wait as the twelve screens.
    warmUps.push_back(WarmUpAlert());
    co_await platform::WhenAll(std::move(warmUps));
}

}  // namespace game
