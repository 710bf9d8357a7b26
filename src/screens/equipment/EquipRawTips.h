#pragma once
#include <memory>

#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class EquipRawTipsComps : public Comps<EquipRawTipsComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtColor = nullptr;
    platform::Image* Frame = nullptr;
    platform::Image* Icon = nullptr;
    platform::Text* AttrName = nullptr;
    platform::Text* Attr0 = nullptr;
    platform::Text* txtDesc = nullptr;

    static const BindingTable<EquipRawTipsComps>& Table();
};

// The popup showing an equipment design not owned yet (a reward or a shop offer): name, quality
// and slot type, frame and icon.
class EquipRawTips : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"EquipRawTips", "Components", false};

    void Init() override;
    // [Equip row]
    struct Args {
        RowPtr<Equip> equip;
    };
    void SetData(const Args& args);

    std::unique_ptr<EquipRawTipsComps> comps;
    RowPtr<Equip> equip;

private:
    void FillData();
};

template <>
inline const ComponentUIAttribute* kComponentUI<EquipRawTips> = &EquipRawTips::componentUI;

}  // namespace game
