/*
 * Builds the home hall behind a loading overlay, and on leaving saves what the run has loaded.
 * Login lets BuildHall run once and turns an exception from one of its steps into the start-up
 * error screen. Logout has the settings, equipment, shop and player saved first and ends with one
 * synchronous save of everything.
 */
#include "shell/login/LoginController.h"

#include <exception>
#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/save/SaveManager.h"
#include "progression/shop/ShopController.h"
#include "shell/home/MainController.h"
#include "shell/loading/LoadingManager.h"
#include "shell/login/StartErrorUI.h"
#include "shell/login/StoryUI.h"
#include "framework/core/Injector.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/setting/SettingController.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/LoadingUI.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
constexpr float kLoginOverlaySeconds = 2.0f;

template <typename T>
std::shared_ptr<T> Controller() {
    return Port<Injector>::Get().GetInstance<T>();
}
}  // namespace

void LoginController::ShowStoryUI() { UIManager::Instance().Show<StoryUI>().Forget(); }

platform::Task<void> LoginController::Login() {
    // The flag is set before the first wait, so a second call during the build returns at once. It
    // is not reset, so a failed build is not tried again in the same run.
    if (loginStarted_) co_return;
    loginStarted_ = true;
    std::string failure;
    try {
        co_await BuildHall();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) co_return;
    GAME_LOG_ERROR("Login failed: " + failure);
    LoadingUI::HideLoading();
    UIManager::Instance().Show<StartErrorUI>({failure}).Forget();
}

platform::Task<void> LoginController::BuildHall() {
    // The overlay is not awaited, so the warm-up starts while it opens. The player logs in before
    // the main and equipment controllers are initialised. The story screen is destroyed and its
    // bundle unloaded once the main UI is shown, and the overlay goes last. If a step throws, the
    // rest is skipped and Login hides the overlay.
    LoadingUI::ShowLoading(kLoginOverlaySeconds).Forget();
    co_await LoadingManager::Instance().WarmUpUIs();
    SdkAgent::Instance().LoadExpressRewardAd();
    PlayerManager::Instance().Login();
    LoadSetting();
    auto main = Controller<MainController>();
    main->Init();
    Controller<EquipController>()->Init();
    co_await main->ConfigScreens();
    co_await main->ShowMainUI(false);
    ShowSaveRepairs();
    UIManager::Instance().Destory("StoryUI");
    AssetManager::Instance().UnloadAssetBundle("Prefabs/UI/Login");
    LoadingUI::HideLoading();
}

// Each part of the save left at its default at load, named to the player with its file.
void LoginController::ShowSaveRepairs() {
    for (const std::string& part : SaveManager::Instance().TakeRepairNotes())
        Toast::Show("存档数据有误，已恢复默认值：" + part);
}

void LoginController::Logout() {
    SaveSetting();
    Injector& injector = Port<Injector>::Get();
    injector.GetInstance<EquipController>()->Save();
    SaveShop();
    PlayerManager& player = PlayerManager::Instance();
    // A pause during start-up can come before there is a player; this block is then skipped, while
    // SaveAllSync below still runs.
    if (player.PlayerVo && injector.GetInstance<MainController>()->OfflineSettled()) {
        player.Logout();
        player.SavePlayerVo(false);
    }
    SaveManager::Instance().SaveAllSync();
}

void LoginController::LoadSetting() { Controller<SettingController>()->LoadSetting(); }

void LoginController::SaveSetting() {
    // The stored switches stay as they are until this run has read them.
    auto settings = Controller<SettingController>();
    if (settings->loaded) settings->SaveSetting();
}

void LoginController::SaveShop() { Controller<ShopController>()->Save(); }

void LoginController::SelectArchive(int archive) { SaveManager::Instance().SetCurrentArchive(archive); }

std::vector<int> LoginController::GetAchiveList() const {
    // The empty list is the default for when no archive list is stored.
    return SaveManager::Instance().Load<std::vector<int>>("AllArchives", {}, SaveType::System);
}

}  // namespace game
