#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Multicast.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/WindowToggle.h"

namespace game {

// The positional arguments that reach a screen's SetData.
using UIData = std::vector<std::any>;

// The base of every screen: a plain object that owns the root of one instantiated template. The
// screen manager creates it, loads its resources, runs Init, Mount and SetActive(false), and then
// shows and hides it; a mounted screen always has a window toggle (whose on state is isShowing)
// and an opacity group.
class BaseUI : public std::enable_shared_from_this<BaseUI> {
public:
    virtual ~BaseUI() = default;

    platform::SceneObject* transform() const { return rootObject.Get(); }
    std::string name() const;
    bool isShowing() const;
    bool isFullScreen() const { return fullScreenFlag; }
    void isFullScreen(bool value) { fullScreenFlag = value; }

    // The base waits one frame.
    virtual platform::Task<void> LoadResources();
    virtual void Init() {}
    void Mount();
    void SetActive(bool active);
    void Show();
    virtual void OnShow() {}
    virtual void SetData(const UIData& data);
    void Hide();
    virtual void OnHide() {}
    virtual void OnDestroy();

    // Hides this screen through the screen manager, by its name.
    void CloseSelf();
    // The root's local depth; x and y stay.
    void SetUIFloat(float zorder);
    void ResetUICamera();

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

    platform::Multicast<>::Token showToken_ = 0;
    platform::Multicast<>::Token hideToken_ = 0;
};

}  // namespace game
