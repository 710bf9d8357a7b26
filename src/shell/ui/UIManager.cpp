/*
 * Creates, keeps, shows and hides the screens. A request by type or by name reaches the private
 * WarmUp, which joins a creation in progress, returns the registered screen or starts Create.
 * Create puts the loading overlay around Build, and Build loads the template, instantiates it and
 * readies the screen. ShowWarm then hands over the arguments and makes the screen visible. Add and
 * Destory change viewDict and order_ together, while warming_ holds the creations still running.
 */
#include "shell/ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "framework/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "framework/core/Injector.h"
#include "framework/core/Port.h"
#include "shell/ports/IAppServices.h"
#include "shell/ui/ScreenKinds.h"
#include "shell/ui/UIConfig.h"
#include "shell/ui/LoadingUI.h"

namespace game {
namespace {
// Time the pretend bar takes to reach 95 %. A 5-second load leaves it standing there for 3
// seconds; a quicker one closes the overlay before the bar arrives.
constexpr float kWarmUpOverlaySeconds = 2.0f;
}  // namespace

void UIManager::Init() {
    UIConfig = Port<IAppServices>::Get().GetUIConfig();
    // LoadingUI has to be listed: creating it would otherwise ask for the overlay first, which is
    // the same screen, without end.
    useLoadingUIBlacklist = {"LoadingUI", "Toast", "StoryUI"};
}

UIManager::ScreenTask UIManager::WarmUp(std::string uiName, const ComponentUIAttribute* attribute,
                                        std::function<std::shared_ptr<BaseUI>()> make, bool showLoadingUI) {
    // Comes before the registry check, because Build registers a screen before its resources are
    // loaded; viewDict alone would hand out one that is not initialised yet.
    if (auto pending = warming_.find(uiName); pending != warming_.end()) {
        auto first = pending->second;  // the entry goes when the first warm-up ends
        co_return co_await first;
    }
    if (auto found = viewDict.find(uiName); found != viewDict.end()) co_return found->second;
    if (!attribute) {
        platform::LogError("ComponentUIAttribute not found, 在UI类上设置标识，e.g: [ComponentUI('LoginUI', 'Login')]");
        co_return nullptr;
    }
    auto task = Create(uiName, *attribute, std::move(make), showLoadingUI);
    if (!task.IsDone()) warming_.emplace(uiName, task);
    std::exception_ptr failure;
    std::shared_ptr<BaseUI> screen;
    try {
        screen = co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    // Erased on failure as well, which is why the exception is held until here: an entry left
    // behind would answer later requests with this finished task.
    warming_.erase(uiName);
    if (failure) std::rethrow_exception(failure);
    co_return screen;
}

UIManager::ScreenTask UIManager::WarmUp(const std::string& uiName, bool showLoadingUI) {
    const ScreenKinds::Kind* kind = ScreenKinds::Find(uiName);
    if (!kind) {
        GAME_LOG_ERROR("no screen class provided for " + uiName);
        return ScreenTask::FromResult(nullptr);
    }
    return WarmUp(uiName, kind->attribute, kind->make, showLoadingUI);
}

UIManager::ScreenTask UIManager::Show(const std::string& uiName) {
    auto screen = co_await WarmUp(uiName, true);
    const ScreenKinds::Kind* kind = ScreenKinds::Find(uiName);
    if (screen && kind) ShowWarm(*screen, false, true, [&] { kind->hand(*screen); });
    co_return screen;
}

UIManager::ScreenTask UIManager::Create(std::string uiName, ComponentUIAttribute attribute,
                                        std::function<std::shared_ptr<BaseUI>()> make, bool showLoadingUI) {
    const bool overlay = showLoadingUI && std::find(useLoadingUIBlacklist.begin(), useLoadingUIBlacklist.end(),
                                                    uiName) == useLoadingUIBlacklist.end();
    if (overlay) co_await LoadingUI::ShowLoading(kWarmUpOverlaySeconds);
    bool mounted = false;
    std::exception_ptr failure;
    std::shared_ptr<BaseUI> screen;
    try {
        // The mounted flag lives in this coroutine's frame, which outlasts Build because it waits
        // here.
        screen = co_await Build(uiName, std::move(attribute), std::move(make), mounted);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed warm-up closes the overlay it opened, so the player is not left behind it.
    if (overlay && (mounted || failure)) LoadingUI::HideLoading();
    if (failure) std::rethrow_exception(failure);
    co_return screen;
}

UIManager::ScreenTask UIManager::Build(std::string uiName, ComponentUIAttribute attribute,
                                       std::function<std::shared_ptr<BaseUI>()> make, bool& mounted) {
    const std::string path = ComponentUIAttribute::kRoot + attribute.module + "/" + attribute.templateName;
    auto prefab = co_await AssetManager::Instance().GetTemplate(path);
    // Looked up again, since Register may have taken the name while the template was loading.
    if (auto found = viewDict.find(uiName); found != viewDict.end()) {
        GAME_LOG("加载时拦截重复点击，uiName: " + uiName + " view: " + found->second->name());
        co_return found->second;
    }
    if (!prefab) throw std::runtime_error("screen template not found: " + path);
    if (!UIConfig) throw std::logic_error("screens need the UI configuration, which was not there: " + uiName);
    auto* canvas = uiName == "LoadingUI" ? UIConfig->TopCanvas() : UIConfig->Canvas();
    if (!canvas) throw std::runtime_error("the UI configuration lacks the canvas for " + uiName);
    platform::SceneObject* root = prefab->Instantiate(canvas->gameObject());
    root->SetName(uiName);
    root->localPosition = {};
    root->localEulerAngles = {};
    root->localScale = {1, 1, 1};

    std::shared_ptr<BaseUI> screen = make();
    Add(uiName, screen);
    // Set before Init, where screens such as LoadingUI and Alert look up their elements through
    // transform().
    screen->rootObject = root->Handle();
    screen->window = root->GetComponent<WindowToggle>();
    Port<Injector>::Get().Inject(*screen);
    co_await screen->LoadResources();
    screen->Init();
    screen->Mount();
    screen->SetActive(false);
    mounted = true;
    co_return screen;
}

void UIManager::Add(const std::string& uiName, std::shared_ptr<BaseUI> screen) {
    // A taken name keeps its first screen, and order_ gets no duplicate.
    if (!viewDict.emplace(uiName, std::move(screen)).second) return;
    order_.push_back(uiName);
}

void UIManager::ShowWarm(BaseUI& screen, bool closeOther, bool includeFullScreen,
                         const std::function<void()>& hand) {
    if (!screen.transform()) return;  // its template instance was destroyed from outside
    if (screen.isShowing()) {
        hand();
        return;
    }
    if (closeOther) HideAll(includeFullScreen);
    // Arguments go in before Show, so the screen has its data by the time it appears.
    hand();
    screen.Show();
}

void UIManager::Hide(const std::string& uiName) {
    auto found = viewDict.find(uiName);
    if (found == viewDict.end() || !found->second->isShowing()) return;
    auto screen = found->second;  // the screen's OnHide may change the registry
    screen->Hide();
}

void UIManager::HideAll(bool includeFullScreen) {
    // A copy, because a screen's hook may register or destroy screens during the loop; each name
    // is looked up again for the same reason. With A, B and C registered in that order, C is
    // hidden first.
    const auto names = order_;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        auto found = viewDict.find(*name);
        if (found == viewDict.end()) continue;
        if (found->second->isFullScreen() && !includeFullScreen) continue;
        Hide(*name);
    }
}

void UIManager::Destory(const std::string& uiName) {
    auto found = viewDict.find(uiName);
    if (found == viewDict.end()) return;
    // Keeps the object alive past the erase, as its transform() is still needed to destroy the
    // template instance.
    auto screen = found->second;
    screen->OnDestroy();
    viewDict.erase(found);
    std::erase(order_, uiName);
    if (auto* root = screen->transform()) platform::SceneObject::Destroy(root);
}

bool UIManager::IsShowing(const std::string& uiName) const {
    auto found = viewDict.find(uiName);
    return found != viewDict.end() && found->second->isShowing();
}

void UIManager::Register(std::shared_ptr<BaseUI> screen) {
    // Copied out first: within a single call, the move could empty the pointer before name() is
    // read.
    const std::string uiName = screen->name();
    Add(uiName, std::move(screen));
}

platform::Task<std::shared_ptr<platform::Template>> UIManager::GetUITemplate(std::string uri) {
    return AssetManager::Instance().GetTemplate(std::move(uri));
}

}  // namespace game
