#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimationPlayer.h"
#include "platform/async/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class LoadingUIComps : public Comps<LoadingUIComps> {
public:
    platform::Image* Background = nullptr;
    platform::Slider* Slider_LoadingBar = nullptr;
    platform::Text* Text_Load_Value = nullptr;
    platform::Text* Text_Load_Count = nullptr;
    platform::RectTransform* Loading_Rotate = nullptr;

    static const BindingTable<LoadingUIComps>& Table();
};

// The full-screen loading overlay on the top canvas. In pretend mode its bar glides to 95 % over a
// given time whatever loads; in counting mode it is the asset service's progress receiver and
// advances by one step per newly fetched bundle, never reaching the end through reports.
class LoadingUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"LoadingUI", "Loading", false};

    // Pretend mode; completes once the overlay is shown, while the bar keeps gliding.
    static platform::Task<void> ShowLoading(float fakeDuration);
    // Counting mode with `total` expected reports (the second argument is not used).
    static platform::Task<void> ShowLoading(int total, float unused);
    // Closes the overlay if it is showing.
    static void HideLoading();
    // The overlay shown last; none before the first ShowLoading.
    static std::shared_ptr<LoadingUI> Current() { return Overlay().lock(); }

    void Report(float value);
    void SetProgress(float progress, bool snap);
    void SetCurrent(int current);
    void SetTotal(int total);
    void SetFull();
    const std::string& BuilderLoadProgressStr();
    void FakeLoading(float progress, float fakeDuration);

    void Init() override;
    void SetData();

    std::unique_ptr<LoadingUIComps> comps;
    std::string stringBuilder;
    platform::AnimationPlayer* rotateAnimation = nullptr;
    int current = 0;
    int total = 1;
    float progress = 0;
    float progressDelta = 0;
    int count = 0;
    bool fakeWithoutReport = false;

private:
    static platform::Task<std::shared_ptr<LoadingUI>> Open();
    void PlaySpinner();
    void WriteProgressText();

    // The overlay opened for the run.
    static std::weak_ptr<LoadingUI>& Overlay();
    std::shared_ptr<platform::Tween> barTween_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<LoadingUI> = &LoadingUI::componentUI;

}  // namespace game
