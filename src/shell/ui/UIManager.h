#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "platform/assets/Template.h"
#include "platform/async/Task.h"
#include "platform/core/TypeName.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ScreenArgs.h"

namespace game {

class UIConfig;

// The one registry and loader of screens, keyed by class name. A screen is created the first time
// it is warmed up or shown, kept for the run, and afterwards only hidden and shown again; the
// story screen alone is destroyed. It takes the UI configuration from the application object
// when it is created, so it must not be used before the application has instantiated it.
class UIManager : public Singleton<UIManager> {
public:
    using ScreenTask = platform::Task<std::shared_ptr<BaseUI>>;

    // Creates, registers, loads, initialises, mounts and hides the screen unless it is registered;
    // a warm-up of a screen that is still being created waits for that one. No screen when T has
    // no ComponentUIAttribute.
    template <typename T>
    platform::Task<std::shared_ptr<T>> WarmUp(bool showLoadingUI) {
        auto screen = co_await WarmUp(platform::TypeName<T>(), kComponentUI<T>,
                                      [] { return std::make_shared<T>(); }, showLoadingUI);
        co_return std::dynamic_pointer_cast<T>(screen);
    }

    template <typename T>
    platform::Task<std::shared_ptr<T>> Show(ScreenArgs<T> args = {}) {
        return Show<T>(false, true, std::move(args));
    }
    // Warms the screen up (behind the loading overlay unless it is exempt), hands it `args` and
    // shows it; a screen already showing only receives the arguments.
    template <typename T>
    platform::Task<std::shared_ptr<T>> Show(bool closeOther, bool includeFullScreen, ScreenArgs<T> args) {
        auto screen = co_await WarmUp<T>(true);
        if (screen) ShowWarm(*screen, closeOther, includeFullScreen, [&] { HandArgs(*screen, args); });
        co_return screen;
    }

    // The same, for the class provided under `uiName` (ScreenKinds), with default arguments; no
    // screen when none is.
    ScreenTask WarmUp(const std::string& uiName, bool showLoadingUI);
    ScreenTask Show(const std::string& uiName);

    template <typename T>
    void Hide() {
        Hide(platform::TypeName<T>());
    }
    void Hide(const std::string& uiName);
    void Hide(const BaseUI& screen) { Hide(screen.name()); }
    // Hides every registered screen, last registered first; full-screen ones only when included.
    void HideAll(bool includeFullScreen);
    // Runs the screen's OnDestroy, forgets it and destroys its template instance.
    void Destory(const std::string& uiName);
    bool Exists(const std::string& uiName) const { return viewDict.count(uiName) > 0; }
    // The registered screen of class T, or nullptr while there is none.
    template <typename T>
    std::shared_ptr<T> Find() const {
        const auto found = viewDict.find(platform::TypeName<T>());
        return found == viewDict.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }
    bool IsShowing(const std::string& uiName) const;
    // Adds the screen under its name unless the name is taken.
    void Register(std::shared_ptr<BaseUI> screen);
    platform::Task<std::shared_ptr<platform::Template>> GetUITemplate(std::string uri);

    std::map<std::string, std::shared_ptr<BaseUI>> viewDict;
    std::vector<std::string> useLoadingUIBlacklist;
    game::UIConfig* UIConfig = nullptr;

protected:
    void Init() override;

private:
    friend class Singleton<UIManager>;
    UIManager() = default;

    ScreenTask WarmUp(std::string uiName, const ComponentUIAttribute* attribute,
                      std::function<std::shared_ptr<BaseUI>()> make, bool showLoadingUI);
    ScreenTask Create(std::string uiName, ComponentUIAttribute attribute,
                      std::function<std::shared_ptr<BaseUI>()> make, bool showLoadingUI);
    // Loads, instantiates and mounts; sets `mounted` once the screen is ready.
    ScreenTask Build(std::string uiName, ComponentUIAttribute attribute,
                     std::function<std::shared_ptr<BaseUI>()> make, bool& mounted);
    void Add(const std::string& uiName, std::shared_ptr<BaseUI> screen);
    void ShowWarm(BaseUI& screen, bool closeOther, bool includeFullScreen, const std::function<void()>& hand);

    std::vector<std::string> order_;  // registered names, in registration order
    std::map<std::string, ScreenTask> warming_;
};

}  // namespace game
