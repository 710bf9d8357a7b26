#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/equip/EquipVo.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class EquipController;
class SlotCell;

// One card of the equipment tip panel.
class EquipTipsComps : public Comps<EquipTipsComps> {
public:
    platform::Text* txtDressed = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtIntensifyLv = nullptr;
    platform::Text* txtColor = nullptr;
    game::SlotCell* SlotCell = nullptr;
    platform::Text* AttrName = nullptr;
    platform::Text* Attr0 = nullptr;
    platform::RectTransform* AttrsRoot = nullptr;
    platform::Text* txtNeedLv = nullptr;
    platform::Text* lvTips = nullptr;
    platform::RectTransform* StarFloor = nullptr;
    platform::RectTransform* Stars = nullptr;
    platform::RectTransform* Star_Activie0 = nullptr;
    platform::RectTransform* Star_Activie1 = nullptr;
    platform::RectTransform* Star_Activie2 = nullptr;
    platform::RectTransform* Star_Activie3 = nullptr;
    platform::RectTransform* Star_Activie4 = nullptr;
    platform::Text* PassiveName = nullptr;
    platform::Text* PassiveDesc = nullptr;
    platform::RectTransform* Bottom = nullptr;
    platform::Button* btnLock = nullptr;
    platform::Text* buttonTextLock = nullptr;
    platform::Button* btnUsage = nullptr;
    platform::Text* buttonText = nullptr;
    platform::Text* Tips = nullptr;
    // Every text under "Attrs", in child order.
    std::vector<platform::Text*> Attrs;

    // Binds the card and its nested item cell.
    void Bind(platform::SceneObject* root);
    std::array<platform::RectTransform*, 5> StarMarks() const {
        return {Star_Activie0, Star_Activie1, Star_Activie2, Star_Activie3, Star_Activie4};
    }

    static const BindingTable<EquipTipsComps>& Table();
};

class EquipFloatUIComps : public Comps<EquipFloatUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::RectTransform* LeftEquipTipsRoot = nullptr;
    platform::RectTransform* RightEquipTipsRoot = nullptr;
    EquipTipsComps LeftEquipTips;
    EquipTipsComps RightEquipTips;

    static const BindingTable<EquipFloatUIComps>& Table();
};

// The popup showing one owned equipment item in detail, with the worn item of its type beside it
// for comparison. Its context button moves the item (wear, take off, into or out of the warehouse,
// into or out of the forge slot) and its lock button locks or unlocks it.
class EquipFloatUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"EquipFloatUI", "Equip", false};

    void Init() override;
    // [EquipVo, SlotCell* or nothing, worn EquipVo or nothing, ForgeType]
    struct Args {
        EquipVoPtr item;
        SlotCell* cell = nullptr;
        EquipVoPtr compare{};
        ForgeType forgeType = ForgeType::None;
    };
    void SetData(const Args& args);
    void CloseAndClean();

    void ForgeAdd();
    void ForgeRemove();
    void PutIn();
    void TakeOut();
    void Dress();
    void Undress();

    std::unique_ptr<EquipFloatUIComps> comps;
    EquipVoPtr showVo;
    EquipVoPtr compareVo;
    SlotCell* showCell = nullptr;
    Original original = Original::None;
    ForgeType forgeType = ForgeType::None;

private:
    std::string ButtonText() const;
    void OnUsageClick();
    void OnLockClick();
    void FillData(EquipVo& item, EquipTipsComps& card);
    void SetLock(const EquipVo& item, EquipTipsComps& card);
    platform::SceneObject* CellObject() const;
    std::shared_ptr<EquipController> _controller;
};

template <>
inline const ComponentUIAttribute* kComponentUI<EquipFloatUI> = &EquipFloatUI::componentUI;

}  // namespace game
