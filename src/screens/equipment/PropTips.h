#pragma once
#include <functional>
#include <memory>

#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/equip/PropVo.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class EquipController;
class SlotCell;

class PropTipsComps : public Comps<PropTipsComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtColor = nullptr;
    platform::Image* Frame = nullptr;
    platform::Image* Icon = nullptr;
    platform::Text* txtDesc = nullptr;
    platform::Text* txtSource = nullptr;
    platform::RectTransform* Bottom = nullptr;
    platform::Button* btnUsage = nullptr;
    platform::Text* buttonText = nullptr;
    platform::Button* btnUse = nullptr;
    platform::Text* buttonText2 = nullptr;

    static const BindingTable<PropTipsComps>& Table();
};

// The popup describing one prop, an owned stack or a bare design row: name, quality and type,
// description and source. An owned stack offers moving between bag and open warehouse, and a bag
// stack a go-to button to where the prop is used.
class PropTips : public BaseUI {
public:
    // Where the buttons lead: the bag and warehouse moves of the equipment screen and the go-to
    // routes of the home hall, wired by those screens.
    struct Routes {
        std::function<void(SlotCell*, PropVoPtr)> TakeOut;
        std::function<void(SlotCell*, PropVoPtr)> PutIn;
        std::function<void()> ShowForge;
        std::function<void()> ShowAbyss;
    };
    static Routes& routes();
    static inline const ComponentUIAttribute componentUI{"PropTips", "Components", false};

    void Init() override;
    void OnShow() override;
    // [PropVo or Prop row, SlotCell or nothing]
    struct Args {
        // A stack the player holds, or else a bare design row
        PropVoPtr stack;
        RowPtr<Prop> row{};
        SlotCell* cell = nullptr;
    };
    void SetData(const Args& args);
    void CloseAndClean();

    std::unique_ptr<PropTipsComps> comps;
    PropVoPtr propVo;
    RowPtr<Prop> prop;
    SlotCell* showCell = nullptr;
    Original original = Original::None;

private:
    void Fill();
    void OnMove();
    void OnGoTo();
    std::shared_ptr<EquipController> _controller;
};

template <>
inline const ComponentUIAttribute* kComponentUI<PropTips> = &PropTips::componentUI;

}  // namespace game
