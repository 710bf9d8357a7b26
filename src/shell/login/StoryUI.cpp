/*
 * Runs the story screen, where the typed story, the start-up loading and the token check proceed
 * side by side. A click or a login leads through LoginAgent to the age check; once that lets the
 * player in, CheckLogin waits for isLoadCompleted or loadError. Success hands over to
 * LoginController, while a failure opens StartErrorUI, from which an unreadable save can lead back
 * into loading through StartNewGame. isClickedClose holds off repeated entries, and the delayed
 * steps keep a weak pointer that they test with Alive.
 */
#include "shell/login/StoryUI.h"

#include <exception>

#include "config/ConfigManager.h"
#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/tween/Tweens.h"
#include "progression/manager/PlayerManager.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/analytics/GAConsts.h"
#include "shell/audio/AudioManager.h"
#include "shell/effects/FlyEffectManager.h"
#include "shell/fonts/FontManager.h"
#include "shell/loading/LoadingManager.h"
#include "shell/login/LoginAgent.h"
#include "shell/login/LoginController.h"
#include "shell/login/PrivacyUI.h"
#include "shell/login/StartErrorUI.h"
#include "framework/core/Injector.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"
#include "shell/ui/LoadingUI.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(StoryUI::componentUI.path(), &StoryUIComps::Missing);

constexpr float kTypewriterDelay = 0.3f;
constexpr float kLoginChoicesDelay = 1.0f;
// How long a login attempt blocks further clicks if no failure arrives earlier.
constexpr float kLoginRetrySeconds = 10.0f;

void Click() { AudioManager::Instance().PlayAudio("Click", false, 1); }
}  // namespace

const BindingTable<StoryUIComps>& StoryUIComps::Table() {
    using T = BindingTable<StoryUIComps>;
    static const T table{
        T::Bind("Dimed", "Dimed", &StoryUIComps::Dimed),
        T::Bind("Text_Story", "Popup/Text_Story", &StoryUIComps::Text_Story),
        T::Bind("Text_Tips", "Popup/Text_Tips", &StoryUIComps::Text_Tips),
        T::Bind("Button_Login", "Popup/Button_Login", &StoryUIComps::Button_Login),
        T::Bind("Privacy", "Popup/Privacy", &StoryUIComps::Privacy),
        T::Bind("CheckPrivacy", "Popup/Privacy/CheckPrivacy", &StoryUIComps::CheckPrivacy),
        T::Bind("Button_Privacy", "Popup/Privacy/Button_Privacy", &StoryUIComps::Button_Privacy),
    };
    return table;
}

std::weak_ptr<StoryUI> StoryUI::Self() { return std::static_pointer_cast<StoryUI>(shared_from_this()); }

// A shared pointer held elsewhere can keep the object after its transform is gone, so both are
// tested before a callback touches the widgets.
std::shared_ptr<StoryUI> StoryUI::Alive(const std::weak_ptr<StoryUI>& self) {
    auto screen = self.lock();
    return screen && screen->transform() ? screen : nullptr;
}

void StoryUI::Init() {
    comps = std::make_unique<StoryUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    useAnchorPresetsStretchAll = true;
    fadeEnabled = false;
    comps->Dimed->onClick.AddListener([this] { OnDimedClick(); });
    // The tip, the login button and the privacy row stay hidden until the token check has answered
    // and ShowLoginChoices picks between them.
    comps->Text_Tips->gameObject()->SetActive(false);
    comps->Button_Login->gameObject()->SetActive(false);
    comps->Privacy->gameObject()->SetActive(false);
    FontManager::Instance().AddOnPreRenderText_FixFontShader(comps->Text_Story);
    comps->Button_Privacy->onClick.AddListener([] { UIManager::Instance().Show<PrivacyUI>().Forget(); });

    const bool checkOn = SaveManager::Instance().Load<bool>(SaveConsts::PrivacyCheckOn, false, SaveType::System);
    // Set silently and before the listener is added, so showing the stored choice does not save it
    // again.
    comps->CheckPrivacy->SetIsOnWithoutNotify(checkOn);
    GAME_LOG("checkOn: " + platform::ToText(checkOn));
    comps->CheckPrivacy->onValueChanged.AddListener([](bool on) {
        SaveManager::Instance().Save(SaveConsts::PrivacyCheckOn, on, SaveType::System, true);
    });

    LoginAgent& agent = LoginAgent::Instance();
    skipLogin = agent.CheckSkipLogin();
    if (skipLogin) return;
    auto self = Self();
    // The agent is a singleton that can outlive this screen, so its actions hold a weak pointer.
    // Both are in place before InitLoginSdk registers the age check.
    agent.EnterGameAction = [self] {
        if (auto screen = Alive(self)) screen->OnEnterGame();
    };
    agent.LoginFailedAction = [self] {
        if (auto screen = Alive(self)) screen->OnLoginFailed();
    };
    comps->Button_Login->onClick.AddListener([this] { OnLoginClick(); });
    agent.InitLoginSdk();
}

void StoryUI::SetData() {
    auto self = Self();
    platform::Tweens::DelayedCall(
        kTypewriterDelay,
        [self] {
            auto screen = Alive(self);
            if (!screen) return;
            platform::Tweens::Text("", story, screen->duration,
                                   [self](const std::string& value) {
                                       if (auto typing = Alive(self)) typing->comps->Text_Story->text = value;
                                   })
                ->SetEase(platform::Ease::Linear)
                .OnComplete([self] {
                    // A player already logged in enters when the typing ends, without a click. If
                    // a click came first, isClickedClose is set and Next is not called twice. If
                    // the token check has not answered yet, isLogin is still false and the screen
                    // waits for a click.
                    auto typed = Alive(self);
                    if (typed && typed->isLogin && !typed->isClickedClose) typed->Next();
                });
        },
        true);
    RunStartUpLoading();
    CheckPopLogin().Forget();
}

void StoryUI::RunStartUpLoading(bool fromPlayer) {
    auto self = Self();
    // The lambda captures nothing and takes its state as parameters: those are copied into the
    // coroutine's frame, while captures would vanish with the temporary lambda at the first
    // suspension.
    [](std::weak_ptr<StoryUI> self, bool fromPlayer) -> platform::Task<void> {
        auto screen = Alive(self);
        if (!screen) co_return;
        try {
            if (fromPlayer)
                co_await screen->LoadPlayer();
            else
                co_await screen->LoadGameResources();
        } catch (const UnreadableSave& e) {
            // Marked apart from other failures because this is the one for which ShowLoadError
            // offers a new game.
            screen->loadError = e.what();
            screen->saveUnreadable_ = true;
        } catch (const std::exception& e) {
            screen->loadError = e.what();
        } catch (...) {
            // CheckLogin recognises a failure by a text that is not empty, so an exception without
            // a message still needs one; otherwise the wait would go on.
            screen->loadError = "unknown error";
        }
        if (!screen->loadError.empty()) GAME_LOG_ERROR("LoadGameResources failed: " + screen->loadError);
    }(self, fromPlayer).Forget();
}

platform::Task<void> StoryUI::CheckPopLogin() {
    auto self = Self();
    if (skipLogin) {
        platform::Tweens::DelayedCall(
            kLoginChoicesDelay,
            [self] {
                if (auto screen = Alive(self)) screen->comps->Text_Tips->gameObject()->SetActive(true);
            },
            true);
        co_return;
    }
    const bool loggedIn = co_await LoginAgent::Instance().CheckLogin();
    // The screen may have gone during the wait, so it is looked up again before its fields are
    // written.
    auto screen = Alive(self);
    if (!screen) co_return;
    screen->isLogin = loggedIn;
    GAME_LOG("isLogin: " + platform::ToText(loggedIn));
    // The choices are drawn from isLogin as it stands when the delay ends, so a login failure in
    // between is taken into account.
    platform::Tweens::DelayedCall(
        kLoginChoicesDelay,
        [self] {
            if (auto shown = Alive(self)) shown->ShowLoginChoices();
        },
        true);
}

// With a token the player sees just the tip; without one, the login button and the privacy row.
void StoryUI::ShowLoginChoices() {
    comps->Button_Login->gameObject()->SetActive(!isLogin);
    comps->Privacy->gameObject()->SetActive(!isLogin);
    comps->Text_Tips->gameObject()->SetActive(isLogin);
}

void StoryUI::OnDimedClick() {
    Click();
    if (isClickedClose) return;
    // On this path there is no age check to wait for, so the click itself does the work of
    // OnEnterGame.
    if (skipLogin || SdkAgent::IsPlayingInEditor()) {
        isClickedClose = true;
        AnalyticsAgent::Startup();
        SdkAgent::Instance().InitSdk();
        AnalyticsAgent::Event(GAConsts::ClickStoryUI);
        CloseSelf();
        CheckLogin().Forget();
        return;
    }
    GAME_LOG("Dimed Click isLogin: " + platform::ToText(isLogin));
    // Without a token a click on the background does nothing more; the login button is the way in.
    if (!isLogin) return;
    AnalyticsAgent::Event(GAConsts::ClickStoryUI);
    Next();
}

void StoryUI::Next() {
    // Set before the profile request starts, so a click or the end of the typing cannot start a
    // second one. OnLoginFailed clears it.
    isClickedClose = true;
    LoginAgent::Instance().Next();
}

void StoryUI::OnLoginClick() {
    Click();
    if (isClickedClose) return;
    if (comps->CheckPrivacy->isOn()) {
        TryPlatformLogin();
        return;
    }
    auto self = Self();
    Alert::Show("", "是否确认同意隐私协议",
                [self] {
                    auto screen = Alive(self);
                    if (!screen) return;
                    // Unlike the silent call in Init, this one raises the change, so the listener
                    // stores the consent before the login starts.
                    screen->comps->CheckPrivacy->SetIsOn(true);
                    screen->TryPlatformLogin();
                },
                nullptr);
}

void StoryUI::TryPlatformLogin() {
    isClickedClose = true;
    AnalyticsAgent::Event(GAConsts::ClickStoryUI);
    LoginAgent::Instance().TryLogin();
    auto self = Self();
    // Frees the button if the attempt brings no answer: after a click at 0 seconds, one at 4 is
    // ignored and one after 10 starts a new attempt. A failure reported earlier clears the flag at
    // once.
    platform::Tweens::DelayedCall(
        kLoginRetrySeconds,
        [self] {
            if (auto screen = Alive(self)) screen->isClickedClose = false;
        },
        true);
}

void StoryUI::OnEnterGame() {
    // The close must leave the object and its transform in place, because CheckLogin below keeps
    // using the screen until loading ends. LoginController destroys it once the hall is shown.
    CloseSelf();
    AnalyticsAgent::Startup();
    SdkAgent::Instance().InitSdk();
    CheckLogin().Forget();
}

void StoryUI::OnLoginFailed() {
    // The login or the age check ended without letting the player in: offer the login again.
    isClickedClose = false;
    // Also cleared for a player whose token was found at start-up: the login button returns, and a
    // click on the background no longer leads to Next.
    isLogin = false;
    ShowLoginChoices();
}

void StoryUI::CheckShowLoadingUI() {
    // Called when the player enters and again between loading steps, so the overlay opens at the
    // first of these moments at which the player has asked to enter and loading is unfinished. If
    // loading is already complete, no overlay appears.
    if (!isClickedClose || isLoadCompleted || isLoadingUIShowing) return;
    isLoadingUIShowing = true;
    // The task is kept as well as forgotten, so ShowLoadError can wait until the overlay is up
    // before hiding it.
    loadingOverlay_ = LoadingUI::ShowLoading(kLoadingTotal, 0);
    loadingOverlay_->Forget();
}

platform::Task<void> StoryUI::CheckLogin() {
    CheckShowLoadingUI();
    auto self = Self();
    while (true) {
        auto screen = Alive(self);
        if (!screen) co_return;
        if (screen->isLoadCompleted) break;
        if (!screen->loadError.empty()) {
            co_await screen->ShowLoadError();
            co_return;
        }
        // Released before the wait, so this loop does not keep the screen alive between frames and
        // the next pass notices if it has gone.
        screen.reset();
        co_await platform::NextFrame();
    }
    platform::Log("CheckLogin, isLoadCompleted: True");
    Port<Injector>::Get().GetInstance<LoginController>()->Login().Forget();
}

platform::Task<void> StoryUI::ShowLoadError() {
    // The counting overlay may still be opening: it closes once it is up.
    if (loadingOverlay_) co_await *loadingOverlay_;
    LoadingUI::HideLoading();
    StartErrorUI::Args args{loadError, nullptr};
    auto self = Self();
    // For other failures the action stays empty, which hides the new-game button.
    if (saveUnreadable_) args.newGame = [self] {
        if (auto screen = Alive(self)) screen->StartNewGame();
    };
    co_await UIManager::Instance().Show<StartErrorUI>(std::move(args));
}

void StoryUI::StartNewGame() {
    SaveManager::Instance().StartAnew();
    // The old error has to go before CheckLogin starts, or its first pass would show the error
    // screen again. Clearing isLoadingUIShowing lets the overlay open a second time.
    loadError.clear();
    saveUnreadable_ = false;
    isLoadingUIShowing = false;
    // Resumes at LoadPlayer: the overlay's bundles and the tables were loaded before the save was
    // found unreadable.
    RunStartUpLoading(true);
    CheckLogin().Forget();
}

// The overlay's bundles come first so that it can cover the remaining work. The tables and the
// save follow, and the player is set up only after the save's error check has passed. An exception
// here ends up in loadError through RunStartUpLoading.
platform::Task<void> StoryUI::LoadGameResources() {
    auto self = Self();
    co_await LoadingManager::Instance().LoadLoadingUIAssetBundles();
    platform::Log("LoadLoadingUIAssetBundles completed");
    if (auto screen = Alive(self)) screen->CheckShowLoadingUI();
    AnalyticsAgent::Event(GAConsts::LoadLoadingUICompleted);
    co_await ConfigManager::Instance().Prepare();
    AnalyticsAgent::Event(GAConsts::LoadTableConfigCompleted);
    SaveManager& saves = SaveManager::Instance();
    saves.SetCurrentArchive(GameConfig::CurrentArchive);
    // A save that cannot be read is never replaced by a new player unless the player says so.
    if (const std::string error = saves.LoadError(); !error.empty())
        throw UnreadableSave("save files cannot be read: " + error);
    auto screen = Alive(self);
    if (!screen) co_return;
    co_await screen->LoadPlayer();
}

platform::Task<void> StoryUI::LoadPlayer() {
    auto self = Self();
    // Has to come before the hero's bundles, because the next line reads the player's Id to choose
    // them.
    PlayerManager::Instance().Config();
    co_await LoadingManager::Instance().LoadHeroAssetBundles(PlayerManager::Instance().PlayerVo->Id);
    if (auto screen = Alive(self)) screen->CheckShowLoadingUI();
    co_await LoadingManager::Instance().LoadCommonAssetBundles();
    FlyEffectManager::Instance();  // starts the fly-in's loads
    auto screen = Alive(self);
    if (!screen) co_return;
    // Set after the hero's and the common bundles are loaded, because CheckLogin takes it as leave
    // to build the hall.
    screen->isLoadCompleted = true;
    platform::Log("LoadGameResources completed");
    AnalyticsAgent::Event(GAConsts::LoadCommonABCompleted);
}

void StoryUI::OnDestroy() {
    BaseUI::OnDestroy();
    // The agent lives on, so both of its actions are dropped here. The font hook added in Init is
    // removed too, but only if comps exists, since the screen may be destroyed before Init has
    // created it.
    LoginAgent::Instance().ClearEnterGameAction();
    LoginAgent::Instance().LoginFailedAction = nullptr;
    if (comps) FontManager::Instance().RemoveOnPreRenderText_FixFontShader(comps->Text_Story);
}

}  // namespace game
