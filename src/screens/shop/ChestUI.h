#pragma once
#include <memory>
#include <vector>

#include "config/enums/GameEnums.h"
#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/equip/EquipVo.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class ChestUIComps : public Comps<ChestUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::ParticleSystem* Fx_LevelUp = nullptr;
    platform::ParticleSystem* Fx_LevelUp1 = nullptr;
    platform::ParticleSystem* Fx_Circle_Blur = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::Text* Text_Tips = nullptr;

    static const BindingTable<ChestUIComps>& Table();
};

class ChestCellComps : public Comps<ChestCellComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Components/ChestCell.prefab";
    platform::Image* Icon = nullptr;

    static const BindingTable<ChestCellComps>& Table();
};

// What opened chests held: a cell per piece on its quality frame and a level-up effect in the
// best piece's colour. The pieces are already in the bag. Closing it after a shop purchase has the
// shop redraw the chests that were bought.
class ChestUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"ChestUI", "Components", false};

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [list of items, and for a shop purchase the chest type and the free chest's index]
    struct Args {
        EquipList items;
        // Opened by buying: the chest bought again on "refresh"
        bool refresh = false;
        ChestType chestType = ChestType::Gold;
        int specialIndex = -1;
    };
    void SetData(const Args& args);
    void OnHide() override;

    std::unique_ptr<ChestUIComps> comps;
    ChestType _chestType = ChestType::Gold;
    int _specialIndex = -1;
    bool isRefresh = false;
    EquipList _equipVos;
    std::shared_ptr<platform::Template> cellTemplate;
    std::vector<std::unique_ptr<ChestCellComps>> chestCellCompsList;
    platform::ParticleSystem* fx = nullptr;

private:
    void ConfigCells();
    void OnCellClick(size_t index);
    void CloseAndRefresh();
    void RefreshShopChests() const;
};

template <>
inline const ComponentUIAttribute* kComponentUI<ChestUI> = &ChestUI::componentUI;

}  // namespace game
