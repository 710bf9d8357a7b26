/*
 * Boots the game from the first scene: it sets the logger, sleep and frame rate switches, turns
 * asset bundles on and names the common ones, and then creates or fetches the application object
 * and keeps it across scenes.
 */
#include "app/Main.h"

#include "app/App.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/ValueText.h"
#include "shell/login/LoginAgent.h"

namespace game {

void Main::Awake() {
    platform::Log("Main init.");
    // The login check and both messages run before the logger is switched below, so they are
    // written under the state it started with.
    const bool skipLogin = LoginAgent::Instance().CheckSkipLogin();
    GAME_LOG("logger enabled: " + platform::ToText(platform::Logger::IsEnabled()) +
             ", skip login: " + platform::ToText(skipLogin));
    // The shipped build logs nothing; the runner's --log option turns the console back on.
    platform::Logger::SetEnabled(platform::Settings::GetBool("LogEnabled", false));
    platform::Application::Current().neverSleep = true;
    platform::Application::Current().targetFrameRate = 60;
    AssetManager::useAssetBundle() = true;
    AssetManager::Instance().ConfigCommonAssetBundleNames("CommonShaders", "CommonMats", "CommonTextures",
                                                           "CommonSprites");
    App::Instance().MarkAsPermanent();
}

}  // namespace game
