#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class StageCellComps : public Comps<StageCellComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Stage/StageCell";

    platform::Button* Frame = nullptr;
    platform::Image* Glow = nullptr;
    platform::Image* Icon = nullptr;
    platform::Image* Shodow = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::RectTransform* Icon_New = nullptr;
    platform::Image* Icon_Lock = nullptr;
    platform::Text* Text_RequireLv = nullptr;
    platform::Slider* SliderBar_Sweep = nullptr;
    platform::RectTransform* SweepBg = nullptr;
    platform::Text* Text_SweepTime = nullptr;
    platform::Text* Text_Sweep = nullptr;
    platform::Image* Focus = nullptr;

    static const BindingTable<StageCellComps>& Table();
};

// One page of the stage strip: the bindings of its cells in cell order. A cell built once stays
// on its page and is reused by its position.
class StagePage : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Stage/StagePage";

    std::vector<std::unique_ptr<StageCellComps>> stageCellCompsList;
};

}  // namespace game
