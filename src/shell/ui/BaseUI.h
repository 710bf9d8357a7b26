#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/binding/BaseProps.h"
#include "framework/core/OwnedTimers.h"
#include "framework/events/EventSubscription.h"

#include "platform/async/Task.h"
#include "platform/core/Multicast.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/WindowToggle.h"

namespace game {

// What every screen offers the screen manager.
class IBaseUI {
public:
    virtual ~IBaseUI() = default;
    virtual void Init() = 0;
    virtual void Mount() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Show() = 0;
    virtual void OnShow() = 0;
    virtual void SetProps() = 0;
    virtual void Hide() = 0;
    virtual void OnHide() = 0;
    virtual void OnDestroy() = 0;
    virtual bool isShowing() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual void isFullScreen(bool value) = 0;
    virtual std::string name() const = 0;
};

// The element holder handed to the state-to-element binding: its class and the object.
struct CompsReference {
    std::type_index type = typeid(void);
    const void* object = nullptr;
};

// The base of every screen: a plain object that owns the root of one instantiated template. The
// screen manager creates it, loads its resources, runs Init, Mount and SetActive(false), and then
// shows and hides it; a mounted screen always has a window toggle (whose on state is isShowing)
// and an opacity group. A screen overrides LoadResources, Init, OnShow, OnHide and OnDestroy, and
// declares its own SetData (with its Args, see ScreenArgs); the rest is fixed.
class BaseUI : public IBaseUI, public std::enable_shared_from_this<BaseUI> {
public:
    platform::SceneObject* transform() const { return rootObject.Get(); }
    std::string name() const final;
    bool isShowing() const final;
    bool isFullScreen() const final { return fullScreenFlag; }
    void isFullScreen(bool value) final { fullScreenFlag = value; }

    // The base waits one frame.
    virtual platform::Task<void> LoadResources();
    void Init() override {}
    void Mount() final;
    void SetActive(bool active) final;
    void Show() final;
    void OnShow() override {}
    // The arguments of a screen without any (see ScreenArgs): nothing to take.
    void SetData() {}
    void Hide() final;
    void OnHide() override {}
    void OnDestroy() override;

    // The state-to-element binding, which no screen uses: a changed state goes to the elements.
    void SetProps() final;
    template <typename Refs>
    void SetProps(const Refs& compsRef) {
        Push({typeid(Refs), &compsRef});
    }
    void SetProps(std::shared_ptr<BaseProps> props) {
        Props = std::move(props);
        SetProps();
    }
    template <typename Refs>
    void SetCompsRef(const Refs& compsRef) {
        CompsRef = {typeid(Refs), &compsRef};
    }
    template <typename T>
    void RegisterProps() {
        SetProps(std::make_shared<T>());
    }

    // Hides this screen through the screen manager, by its name.
    void CloseSelf();
    // The root's local depth; x and y stay.
    void SetUIFloat(float zorder);
    void ResetUICamera();
    // Gives the root a scaler that scales with the screen size, matching the height.
    void SetScreenScaler();

    std::shared_ptr<BaseProps> Props;
    CompsReference CompsRef;
    platform::Weak<platform::SceneObject> rootObject;
    bool fullScreenFlag = false;
    bool mountOpacityGroupFlag = false;
    bool mountCanvasFlag = false;
    platform::CanvasGroup* opacityGroup = nullptr;
    bool hadMount = false;
    bool mountWindowFlag = true;
    WindowToggle* window = nullptr;
    platform::Multicast<> OnShowAction;
    platform::Multicast<> OnHideAction;
    bool fadeEnabled = false;
    bool useDefaultFade = false;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    bool useAnchorPresetsStretchAll = false;
    bool SetAsLastSiblingWhenShow = true;
    bool isPlayPopAudio = true;
    bool isPlayCloseAudio = true;
    bool flagDestroy = false;

private:
    void MountOpacityGroup();
    void MoveRoot(bool toFront);
    void Push(const CompsReference& compsRef);
    void FadeIn();
    void FadeOut();

    // The screen's own handlers on its show and hide actions, and the window toggle's relays to
    // them, which come off with the screen.
    EventSubscription<> showSubscription_;
    EventSubscription<> hideSubscription_;
    EventSubscription<> windowOnSubscription_;
    EventSubscription<> windowOffSubscription_;
    // The fade-out's end, removed with the screen.
    OwnedTimers timers_;
};

}  // namespace game
