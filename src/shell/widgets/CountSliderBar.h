#pragma once
#include <memory>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class CountComps : public Comps<CountComps> {
public:
    platform::RectTransform* Inactive = nullptr;
    platform::RectTransform* Active = nullptr;
    platform::Text* Text_Count = nullptr;

    static const BindingTable<CountComps>& Table();
};

class CountSliderBarComps : public Comps<CountSliderBarComps> {
public:
    platform::Slider* SliderBar = nullptr;
    platform::HorizontalLayoutGroup* Counts = nullptr;
    // The marker the template holds, which shows what a marker is and stays hidden.
    platform::RectTransform* Count = nullptr;

    static const BindingTable<CountSliderBarComps>& Table();
};

// A row of numbered markers joined by a filling slider, on the root of its own template. The
// markers are instances of the marker template, taken from the object pool and reused, never
// destroyed. Marker k (from 1) sits at the share (k - 1) / (CountAmount - 1) of the bar.
class CountSliderBar : public platform::Component {
public:
    static constexpr const char* kCountTemplatePath = "Prefabs/UI/Components/CountSliderBarCount";

    // Settings: "WidthPerCount", "CountWidth", "Duration".
    void Configure(const nlohmann::json& settings) override;
    void Start() override { Ready(); }

    void SetWidthPerCount(float width);
    void CalcSliderWidth();
    void Config(int countAmount);
    void Cleanup();
    void ActiveCount(int count);
    void ActiveNextCount();
    void ActiveWhichCount(int whichCount);

    std::unique_ptr<CountSliderBarComps> comps;
    // The marker template (kCountTemplatePath); the owner hands it over before Config.
    std::shared_ptr<platform::Template> CountTemplate;
    int CountAmount = 1;
    float WidthPerCount = 50;
    float CountWidth = 97;
    std::vector<std::unique_ptr<CountComps>> countCompsList;
    platform::RectTransform* sliderRectTrans = nullptr;
    float Duration = 1;
    int CurrentActiveCount = 0;

private:
    // Binds once the whole template is built (the root's components come before its children's).
    void Ready();
    void SetSliderWidth(float width);
    void Light(CountComps& marker, bool lit);
    std::shared_ptr<platform::Tween> FillTo(float share);

    bool ready_ = false;
};

}  // namespace game
