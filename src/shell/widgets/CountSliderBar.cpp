/*
 * Lays out a row of numbered markers along a slider and fills the slider towards the marker
 * reached. Config sizes the bar and takes markers from the object pool; after it, ActiveCount
 * lights the leading markers at once, while ActiveWhichCount lights a single one when the slider's
 * move has ended. Config, Cleanup and the activation calls go through Ready first, so the elements
 * are bound even if one of them comes before Start. Once bound, countCompsList only grows: spare
 * markers are hidden and kept.
 */
#include "shell/widgets/CountSliderBar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using BarTable = BindingTable<CountSliderBarComps>;
using CountTable = BindingTable<CountComps>;
PLATFORM_COMPONENT_KIND(CountSliderBar, "CountSliderBar");
GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/CountSliderBar", &CountSliderBarComps::Missing);
GAME_CATALOG_TEMPLATE(CountSliderBar::kCountTemplatePath, &CountComps::Missing);

void Show(platform::Component* element, bool visible) {
    if (element) element->gameObject()->SetActive(visible);
}
}  // namespace

const BarTable& CountSliderBarComps::Table() {
    static const BarTable table{
        BarTable::Bind("SliderBar", "SliderBar", &CountSliderBarComps::SliderBar),
        BarTable::Bind("Counts", "SliderBar/Counts", &CountSliderBarComps::Counts),
        BarTable::Bind("Count", "SliderBar/Counts/Count", &CountSliderBarComps::Count),
    };
    return table;
}

const CountTable& CountComps::Table() {
    static const CountTable table{
        CountTable::Bind("Inactive", "Inactive", &CountComps::Inactive),
        CountTable::Bind("Active", "Active", &CountComps::Active),
        CountTable::Bind("Text_Count", "Text_Count", &CountComps::Text_Count),
    };
    return table;
}

// A key left out keeps the value the field already has. The values are only stored here; Ready
// applies the spacing.
void CountSliderBar::Configure(const nlohmann::json& settings) {
    WidthPerCount = settings.value("WidthPerCount", WidthPerCount);
    CountWidth = settings.value("CountWidth", CountWidth);
    Duration = settings.value("Duration", Duration);
}

void CountSliderBar::Ready() {
    if (ready_) return;
    // Set before the work, because SetWidthPerCount below calls Ready again and would otherwise
    // recurse without end.
    ready_ = true;
    comps = std::make_unique<CountSliderBarComps>();
    comps->Init(gameObject());
    if (comps->SliderBar) sliderRectTrans = comps->SliderBar->gameObject()->GetComponent<platform::RectTransform>();
    SetWidthPerCount(WidthPerCount);
    countCompsList.clear();
    Show(comps->Count, false);
}

void CountSliderBar::SetWidthPerCount(float width) {
    Ready();
    WidthPerCount = width;
    if (comps->Counts) comps->Counts->spacing = width;
    CalcSliderWidth();
}

void CountSliderBar::CalcSliderWidth() {
    // One step is a marker plus the gap after it, and the bar spans the steps between the first
    // and last marker: with 50 and 97, five markers give 147 * 4 = 588. None or one gives 0.
    SetSliderWidth((WidthPerCount + CountWidth) * static_cast<float>(std::max(CountAmount - 1, 0)));
}

void CountSliderBar::SetSliderWidth(float width) {
    // The bar's anchors are a point, so its width is its size delta's.
    if (sliderRectTrans) sliderRectTrans->sizeDelta.x = width;
}

void CountSliderBar::Config(int countAmount) {
    Ready();
    CountAmount = std::max(countAmount, 0);
    // Cleanup sets the width to 0, so CalcSliderWidth has to follow it. Going from five markers to
    // three reuses the first three and leaves the other two hidden.
    Cleanup();
    CalcSliderWidth();
    for (int i = 0; i < CountAmount; ++i) {
        if (i >= static_cast<int>(countCompsList.size())) {
            platform::SceneObject* marker =
                comps->Counts ? platform::ObjectPool::Spawn(CountTemplate, comps->Counts->gameObject()) : nullptr;
            if (!marker) return;  // no marker template: logged by the pool
            auto bound = std::make_unique<CountComps>();
            bound->Init(marker);
            countCompsList.push_back(std::move(bound));
        }
        CountComps& marker = *countCompsList[i];
        marker.transform->SetActive(true);
        Light(marker, false);
        if (marker.Text_Count) marker.Text_Count->text = std::to_string(i + 1);
    }
}

void CountSliderBar::Cleanup() {
    Ready();
    for (auto& marker : countCompsList) marker->transform->SetActive(false);
    SetSliderWidth(0);
    if (comps->SliderBar) {
        // The running fill is killed before the value is reset, or its next step would overwrite
        // the 0.
        platform::TweenEngine::Kill(comps->SliderBar);
        comps->SliderBar->SetValue(0);
    }
}

void CountSliderBar::Light(CountComps& marker, bool lit) {
    Show(marker.Active, lit);
    Show(marker.Inactive, !lit);
}

std::shared_ptr<platform::Tween> CountSliderBar::FillTo(float share) {
    if (!comps->SliderBar) return nullptr;
    return platform::Tweens::Value(comps->SliderBar, share, Duration * share);
}

void CountSliderBar::ActiveCount(int count) {
    Ready();
    count = std::min(count, CountAmount);
    CurrentActiveCount = count;
    if (count < 1) {
        if (comps->SliderBar) {
            platform::TweenEngine::Kill(comps->SliderBar);
            comps->SliderBar->SetValue(0);
        }
    } else {
        // A single marker is the whole bar: lit means full.
        platform::TweenEngine::Kill(comps->SliderBar);
        // Lighting 3 of 5 fills to (3 - 1) / (5 - 1) = 0.5. Taking one marker apart also avoids a
        // division by 0.
        FillTo(CountAmount == 1 ? 1.0f : static_cast<float>(count - 1) / static_cast<float>(CountAmount - 1));
    }
    // Spare hidden markers are walked too; count is capped at CountAmount, so they end up unlit.
    for (size_t i = 0; i < countCompsList.size(); ++i) Light(*countCompsList[i], static_cast<int>(i) < count);
}

void CountSliderBar::ActiveNextCount() { ActiveWhichCount(++CurrentActiveCount); }

void CountSliderBar::ActiveWhichCount(int whichCount) {
    Ready();
    // Numbers start at 1 and are capped at the last marker: 9 with five markers gives index 4.
    const int index = std::min(CountAmount, whichCount) - 1;
    if (index < 0 || index >= static_cast<int>(countCompsList.size())) return;  // not configured, or no marker
    const float share = static_cast<float>(index) / static_cast<float>(CountAmount);
    auto fill = FillTo(share);
    if (!fill) return;
    // The component may be destroyed while the fill runs, so the callback holds it weakly. The
    // index stays valid because the list never shrinks once bound.
    platform::Weak<CountSliderBar> self(this);
    fill->OnComplete([self, index] {
        if (CountSliderBar* live = self.Get()) live->Light(*live->countCompsList[index], true);
    });
}

}  // namespace game
