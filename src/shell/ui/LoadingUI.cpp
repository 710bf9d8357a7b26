/*
 * Runs the loading overlay with its bar, percentage and count. Both ShowLoading calls go through
 * Open, which has UIManager show the screen, remembers it as the run's overlay and makes it the
 * asset service's progress receiver. Report, SetFull and the pretend mode then move the bar
 * through FakeLoading, whose tween rewrites the percentage as it updates. FakeLoading moves the
 * remembered overlay, not the object it is called on, so Open has to finish first.
 */
#include "shell/ui/LoadingUI.h"

#include <algorithm>
#include <cstdio>

#include "framework/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/tween/Tweens.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using LoadingTable = BindingTable<LoadingUIComps>;
GAME_CATALOG_TEMPLATE(LoadingUI::componentUI.path(), &LoadingUIComps::Missing);
}  // namespace

const LoadingTable& LoadingUIComps::Table() {
    static const LoadingTable table{
        LoadingTable::Bind("Background", "Background", &LoadingUIComps::Background),
        LoadingTable::Bind("Slider_LoadingBar", "Slider_LoadingBar", &LoadingUIComps::Slider_LoadingBar),
        LoadingTable::Bind("Text_Load_Value", "Slider_LoadingBar/Text_Load_Value", &LoadingUIComps::Text_Load_Value),
        LoadingTable::Bind("Text_Load_Count", "Slider_LoadingBar/Text_Load_Count", &LoadingUIComps::Text_Load_Count),
        LoadingTable::Bind("Loading_Rotate", "Loading_Rotate", &LoadingUIComps::Loading_Rotate),
    };
    return table;
}

std::weak_ptr<LoadingUI>& LoadingUI::Overlay() {
    return platform::RunValue<struct LoadingOverlay, std::weak_ptr<LoadingUI>>();
}

platform::Task<std::shared_ptr<LoadingUI>> LoadingUI::Open() {
    auto screen = co_await UIManager::Instance().Show<LoadingUI>();
    Overlay() = screen;
    std::weak_ptr<LoadingUI> receiver = screen;
    // The receiver holds the overlay weakly, so a report that arrives after the screen is gone
    // does nothing.
    AssetManager::Instance().SetProgress([receiver](float value) {
        if (auto overlay = receiver.lock()) overlay->Report(value);
    });
    co_return screen;
}

platform::Task<void> LoadingUI::ShowLoading(float fakeDuration) {
    auto overlay = co_await Open();
    if (!overlay || !overlay->transform()) co_return;
    // Makes Report ignore incoming progress, so that only the glide below moves the bar.
    overlay->fakeWithoutReport = true;
    overlay->progressDelta = 0;
    overlay->count = 0;
    // Set before SetCurrent, which writes the total into the label: here (0/1).
    overlay->total = 1;
    overlay->SetCurrent(0);
    overlay->FakeLoading(0.95f, fakeDuration);
}

platform::Task<void> LoadingUI::ShowLoading(int total, float) {
    auto overlay = co_await Open();
    if (!overlay || !overlay->transform()) co_return;
    GAME_LOG("ShowLoading total: " + std::to_string(total));
    overlay->fakeWithoutReport = false;
    overlay->progressDelta = 0;
    overlay->count = 0;
    overlay->total = total;
    overlay->SetCurrent(0);
}

void LoadingUI::HideLoading() {
    auto overlay = Overlay().lock();
    if (!overlay || !overlay->isShowing()) return;
    // PlaySpinner resumes it when the overlay is shown again, by way of SetData.
    if (overlay->rotateAnimation) overlay->rotateAnimation->Pause();
    overlay->CloseSelf();
    platform::Log("loadingUI HideLoading");
}

void LoadingUI::Init() {
    comps = std::make_unique<LoadingUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    useAnchorPresetsStretchAll = true;
    fadeEnabled = false;
    if (comps->Loading_Rotate) rotateAnimation = comps->Loading_Rotate->gameObject()->GetComponent<platform::AnimationPlayer>();
    // Room for "Loading...100.00%", 17 characters, so that rewriting the text during a glide needs
    // no new allocation.
    stringBuilder.reserve(32);
    SetUIFloat(-1500);
}

void LoadingUI::SetData() {
    // Snaps instead of gliding, so a reopened overlay starts empty rather than running back from
    // where its bar stood.
    SetProgress(0, true);
    PlaySpinner();
}

void LoadingUI::PlaySpinner() {
    if (!rotateAnimation) return;
    rotateAnimation->Resume();
    if (auto* clips = rotateAnimation->Controller(); clips && !clips->animationClips.empty())
        rotateAnimation->Play(clips->animationClips.front().name);
}

// Counts each report as one step and ignores its value. With a total of 4, the first three reports
// aim the bar at 0.25, 0.5 and 0.75; a fourth holds current at 3 and aims at 0.75 + 0.01 = 0.76,
// and later ones add 0.01 each up to 0.99.
void LoadingUI::Report(float) {
    if (fakeWithoutReport || !transform()) return;
    ++count;
    ++current;
    if (current < total) {
        progress = static_cast<float>(current) / static_cast<float>(total);
    } else {
        current = total - 1;
        progressDelta += 0.01f;
        progress = std::min(static_cast<float>(total - 1) / static_cast<float>(total) + progressDelta, 0.99f);
    }
    SetCurrent(current);
    FakeLoading(progress, 0.2f);
    GAME_LOG("Report progress: " + std::to_string(progress) + " current: " + std::to_string(current) +
                  " total: " + std::to_string(total) + " count: " + std::to_string(count));
}

void LoadingUI::SetProgress(float value, bool snap) {
    if (!snap) {
        FakeLoading(value, 0.2f);
        return;
    }
    // A glide still running would overwrite the snapped value on its next update.
    if (barTween_) barTween_->Kill();
    if (comps->Slider_LoadingBar) comps->Slider_LoadingBar->SetValue(value);
    // No tween update follows a snap, so the text is written here.
    WriteProgressText();
}

void LoadingUI::SetCurrent(int value) {
    current = value;
    if (comps->Text_Load_Count)
        comps->Text_Load_Count->text = "(" + std::to_string(current) + "/" + std::to_string(total) + ")";
}

void LoadingUI::SetTotal(int value) {
    progressDelta = 0;
    count = 0;
    total = value;
    SetCurrent(0);
}

void LoadingUI::SetFull() {
    SetCurrent(total);
    FakeLoading(1, 0.2f);
}

// A slider value of 0.756 gives "Loading...75.60%". The reference points at the member buffer,
// which the next call overwrites.
const std::string& LoadingUI::BuilderLoadProgressStr() {
    const float value = comps->Slider_LoadingBar ? comps->Slider_LoadingBar->value() : 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(value) * 100);
    stringBuilder.assign("Loading...").append(digits).append("%");
    return stringBuilder;
}

void LoadingUI::WriteProgressText() {
    if (comps->Text_Load_Value) comps->Text_Load_Value->text = BuilderLoadProgressStr();
}

void LoadingUI::FakeLoading(float target, float fakeDuration) {
    auto overlay = Overlay().lock();
    if (!overlay || !overlay->comps->Slider_LoadingBar) return;
    // One glide at a time: a new one takes over the bar from where it stands.
    if (overlay->barTween_) overlay->barTween_->Kill();
    auto tween = platform::Tweens::Value(overlay->comps->Slider_LoadingBar, target, fakeDuration);
    // The overlay owns the tween and the tween its callback, so a strong pointer here would form a
    // cycle that keeps the overlay alive.
    std::weak_ptr<LoadingUI> weak = overlay;
    tween->OnUpdate([weak] {
        if (auto shown = weak.lock()) shown->WriteProgressText();
    });
    overlay->barTween_ = tween;
}

}  // namespace game
