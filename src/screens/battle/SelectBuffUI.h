#pragma once
#include <memory>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/async/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/records/SelectedStats.h"
#include "progression/ports/ProgressionScreens.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class BuffController;

class SelectBuffUIComps : public Comps<SelectBuffUIComps> {
public:
    platform::RectTransform* Content = nullptr;

    static const BindingTable<SelectBuffUIComps>& Table();
};

// One offer slot; its root takes the tap that marks it.
class BuffSlotComps : public Comps<BuffSlotComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Buff/BuffSlot.prefab";

    platform::Text* Text_Name = nullptr;
    platform::Image* Icon = nullptr;
    platform::Image* Frame_Focus = nullptr;
    platform::Image* Type = nullptr;
    platform::Slider* Slider = nullptr;
    platform::Image* Level = nullptr;
    platform::Image* Level_Full = nullptr;
    platform::Text* Text_Level = nullptr;
    platform::Text* Desc = nullptr;
    platform::Button* BtnSelect = nullptr;

    static const BindingTable<BuffSlotComps>& Table();
};

// The pre-battle buff choice: a row of offer slots with the buff's icon, name, level and text; a
// tap marks a slot and its select button takes the offer for the coming fights.
class SelectBuffUI : public BaseUI, public SelectBuffScreen {
public:
    static inline const ComponentUIAttribute componentUI{"SelectBuffUI", "Buff", false};

    void Init() override;
    // [offers as std::vector<SelectVo>]
    struct Args {
        std::vector<SelectVo> offers;
    };
    void SetData(const Args& args);
    platform::Task<void> Config(std::vector<SelectVo> selectVos);
    void CleanupBuffSlots();

    std::unique_ptr<SelectBuffUIComps> comps;
    std::vector<std::unique_ptr<BuffSlotComps>> buffSlotCompsList;
    BuffSlotComps* currentBuffSlotComps = nullptr;
    std::shared_ptr<BuffController> buffCtrl;

private:
    BuffSlotComps* SlotAt(size_t index);
    void Mark(BuffSlotComps& slot);

    std::shared_ptr<platform::Template> slotTemplate_;
    int filling_ = 0;  // the Config whose filling may go on
};

template <>
inline const ComponentUIAttribute* kComponentUI<SelectBuffUI> = &SelectBuffUI::componentUI;

}  // namespace game
