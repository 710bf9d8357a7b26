/*
 * Carries a screen from mounting to destruction: Mount adds the components it needs and connects
 * its events, then Show and Hide change its visibility and lead to its OnShow and OnHide. With a
 * window toggle, the toggle's on and off events are relayed to OnShowAction and OnHideAction;
 * without one, Show and Hide invoke those actions themselves. The root is held weakly, so the
 * public methods check that it still exists before touching it.
 */
#include "shell/ui/BaseUI.h"

#include "framework/binding/ComponentAdaptorManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/ShaderUtils.h"
#include "framework/utils/UiRectEx.h"
#include "platform/async/Scheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasScaler.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/UIManager.h"

namespace game {

std::string BaseUI::name() const {
    auto* root = transform();
    return root ? root->Name() : std::string();
}

bool BaseUI::isShowing() const {
    auto* root = transform();
    if (!root) return false;
    // The toggle decides when there is one. Otherwise a group with alpha 0 counts as hidden even
    // though its root is still active.
    if (window) return window->IsOn();
    if (!opacityGroup || opacityGroup->alpha > 0) return root->ActiveSelf();
    return false;
}

platform::Task<void> BaseUI::LoadResources() { co_await platform::NextFrame(); }

void BaseUI::Mount() {
    auto* root = transform();
    // A second call returns here, so the handlers below are not subscribed twice.
    if (hadMount || !root) return;
    // A window needs the opacity group: the fade setup below writes through opacityGroup without
    // testing it.
    if (window || mountWindowFlag) mountOpacityGroupFlag = true;
    if (mountCanvasFlag) root->GetOrAddComponent<platform::Canvas>();
    if (mountOpacityGroupFlag) MountOpacityGroup();
    if (mountWindowFlag && !window) {
        window = root->AddComponent<WindowToggle>();
        if (fadeEnabled) {
            // Alpha and scale start at 0, the values from which FadeIn runs up to 1.
            useDefaultFade = true;
            opacityGroup->blocksRaycasts = false;
            opacityGroup->interactable = false;
            opacityGroup->alpha = 0;
            root->localScale = {0, 0, 0};
        }
    }
    showSubscription_ = Subscribe(OnShowAction, [this] { OnShow(); });
    hideSubscription_ = Subscribe(OnHideAction, [this] { OnHide(); });
    if (window) {
        windowOnSubscription_ = Subscribe(window->on, [this] { OnShowAction.Invoke(); }, window->weak_from_this());
        windowOffSubscription_ = Subscribe(window->off, [this] { OnHideAction.Invoke(); }, window->weak_from_this());
    }
    ShaderUtils::FixParticleShaders(root);
    if (useAnchorPresetsStretchAll)
        UiRectEx::SetAnchor(root->GetOrAddComponent<platform::RectTransform>(), AnchorPresets::StretchAll, 0, 0);
    hadMount = true;
}

void BaseUI::MountOpacityGroup() { opacityGroup = transform()->GetOrAddComponent<platform::CanvasGroup>(); }

// With an opacity group, hiding leaves the root active and only makes it transparent and deaf to
// input; without one, the root itself is switched.
void BaseUI::SetActive(bool active) {
    auto* root = transform();
    if (!root) return;
    if (!opacityGroup) {
        ActiveUtils::SetActive(root, active);
        return;
    }
    if (active && !root->ActiveSelf()) root->SetActive(true);
    opacityGroup->alpha = active ? 1.0f : 0.0f;
    opacityGroup->blocksRaycasts = active;
    opacityGroup->interactable = active;
    // Mount leaves a fading screen at scale 0, so showing it without the animation must also
    // restore the scale, or it would stay invisible.
    if (fadeEnabled) root->localScale = active ? platform::Vector3{1, 1, 1} : platform::Vector3{0, 0, 0};
}

// Front means the start of the child list: Show moves the root to the end, hiding moves it back to
// the start.
void BaseUI::MoveRoot(bool toFront) {
    auto* root = transform();
    if (!root || !SetAsLastSiblingWhenShow) return;
    if (toFront)
        root->SetAsFirstSibling();
    else
        root->SetAsLastSibling();
}

namespace {
// Slightly shorter than the default fades of 0.3 seconds, so input switches just before the
// animation ends.
constexpr float kInteractionSwitchSeconds = 0.25f;

// Switches hit-blocking and interaction of the group once the switch time has passed.
void SwitchInteraction(platform::CanvasGroup* group, bool on) {
    // The group may be destroyed during the delay, so only a weak handle is kept.
    platform::Weak<platform::Component> handle(group);
    platform::Tweens::DelayedCall(kInteractionSwitchSeconds, [handle, on] {
        if (auto* target = static_cast<platform::CanvasGroup*>(handle.Get())) {
            target->blocksRaycasts = on;
            target->interactable = on;
        }
    });
}
}  // namespace

void BaseUI::FadeIn() {
    if (!useDefaultFade || !opacityGroup) return;
    transform()->SetActive(true);
    platform::Tweens::Fade(opacityGroup, 1, fadeInDuration)->SetEase(platform::Ease::OutCubic);
    SwitchInteraction(opacityGroup, true);
    platform::Tweens::Scale(transform(), 1, fadeInDuration)->SetEase(platform::Ease::OutCubic);
}

void BaseUI::FadeOut() {
    if (useDefaultFade && opacityGroup) {
        platform::Tweens::Fade(opacityGroup, 0, fadeOutDuration)->SetEase(platform::Ease::InCubic);
        SwitchInteraction(opacityGroup, false);
        platform::Tweens::Scale(transform(), 0, fadeOutDuration)->SetEase(platform::Ease::InCubic);
    }
    // The weak pointer keeps the timer from prolonging the screen's life, and flagDestroy covers a
    // screen that is destroyed but still referenced.
    std::weak_ptr<BaseUI> self = weak_from_this();
    timers_.Once(fadeOutDuration, [self] {
        auto screen = self.lock();
        if (!screen || screen->flagDestroy) return;
        screen->SetActive(false);
        screen->MoveRoot(true);
    });
}

void BaseUI::Show() {
    if (!transform() || isShowing()) return;
    MoveRoot(false);
    if (window && fadeEnabled) {
        FadeIn();
        window->TurnOn();
    } else {
        // The toggle goes first, so OnShow runs before the root becomes active; a handler that
        // needs an active root must wait a frame.
        if (window) window->TurnOn();
        SetActive(true);
        if (!window) OnShowAction.Invoke();
    }
    if (isPlayPopAudio) AudioManager::Instance().PlayAudio("Pop", false, 1);
}

// Unlike Show, this does not test the current state, so a screen without a window raises
// OnHideAction on each call.
void BaseUI::Hide() {
    if (!transform()) return;  // the template instance is gone, and its toggle with it
    if (window && fadeEnabled) {
        FadeOut();
        window->TurnOff();
    } else {
        if (window)
            window->TurnOff();
        else
            OnHideAction.Invoke();
        SetActive(false);
        MoveRoot(true);
    }
    if (isPlayCloseAudio) AudioManager::Instance().PlayAudio("Close", false, 1);
}

void BaseUI::OnDestroy() {
    flagDestroy = true;
    showSubscription_.Reset();
    hideSubscription_.Reset();
}

// CompsRef holds just the address of the element holder, which therefore has to outlive its use
// here.
void BaseUI::SetProps() {
    if (Props) Push(CompsRef);
}

void BaseUI::Push(const CompsReference& compsRef) {
    auto* root = transform();
    if (!Props || !Props->IsChanged() || !root || !compsRef.object) return;
    ComponentAdaptorManager::Instance().SetComponentValue(*root, compsRef.type, compsRef.object, *Props);
}

void BaseUI::CloseSelf() { UIManager::Instance().Hide(name()); }

void BaseUI::SetUIFloat(float zorder) {
    if (auto* root = transform()) root->localPosition.z = zorder;
}

void BaseUI::ResetUICamera() {
    if (auto* root = transform()) root->GetOrAddComponent<platform::Canvas>();
}

void BaseUI::SetScreenScaler() {
    auto* root = transform();
    if (!root) return;
    auto* scaler = root->GetOrAddComponent<platform::CanvasScaler>();
    scaler->uiScaleMode = platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = platform::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 1;
}

}  // namespace game
