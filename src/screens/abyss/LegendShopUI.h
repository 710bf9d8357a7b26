#pragma once
#include <memory>
#include <vector>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

struct AbyssVo;

class LegendShopUIComps : public Comps<LegendShopUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* btnClose = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Button* btnBuy = nullptr;
    platform::Text* Text_Abyss_Stone = nullptr;

    static const BindingTable<LegendShopUIComps>& Table();
};

// One offer of the legend shop.
class LegendCellComps : public Comps<LegendCellComps> {
public:
    platform::Button* Frame = nullptr;
    platform::Image* Glow = nullptr;
    platform::Image* ColorFrame = nullptr;
    platform::Image* Icon = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Text* Text_Count = nullptr;
    platform::Image* CostIcon = nullptr;
    platform::Text* Text_Cost = nullptr;
    platform::RectTransform* Fx_Star = nullptr;
    platform::RectTransform* Focus = nullptr;

    static const BindingTable<LegendCellComps>& Table();
    // The button on the quality frame, which opens the offer's tip.
    platform::Button* ColorFrameButton() const;
};

// The abyss tower's shop: fixed offers of equipment and props for legend stones. A cell is
// focused by a tap, its quality frame also opens the offer's tip; the buy button buys the focused
// offer. Bought equipment is shown on the chest screen.
class LegendShopUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"LegendShopUI", "Abyss", false};

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [RowList<LegendShop>]: the offers in table order.
    struct Args {
        RowList<LegendShop> rows;
    };
    void SetData(const Args& args);

    std::unique_ptr<LegendShopUIComps> comps;
    RowList<LegendShop> legendItems;
    std::vector<std::unique_ptr<LegendCellComps>> legendCellCompsList;
    LegendCellComps* currentLegendCellComps = nullptr;
    int currentFocusIndex = -1;
    std::shared_ptr<AbyssVo> abyssVo;

private:
    void ConfigCells();
    void CleanupCells();
    void FocusCell(LegendCellComps* cell, int index);
    void FillCell(LegendCellComps& cell, const LegendShop& offer, int index);
    void OnBuy();
    void DrawStones();
    LegendCellComps& CellAt(size_t index);

    std::shared_ptr<platform::Template> cellTemplate_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<LegendShopUI> = &LegendShopUI::componentUI;

}  // namespace game
