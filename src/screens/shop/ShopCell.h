#pragma once
#include <memory>

#include "framework/core/TimerHandle.h"
#include "platform/async/Task.h"
#include "platform/pool/RecordPool.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/shop/ShopCellVo.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class ShopCellComps : public Comps<ShopCellComps> {
public:
    platform::Button* Frame = nullptr;
    platform::Image* Glow = nullptr;
    platform::Image* Chest = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Image* CostIcon = nullptr;
    platform::Text* Text_Cost = nullptr;
    platform::RectTransform* Fx_Star = nullptr;

    static const BindingTable<ShopCellComps>& Table();
    // The cell's elements and its own component, for the templates that nest cells.
    static std::vector<ElementBinding> MissingCell(const platform::SceneObject& root);
};

// One chest cell of the shop: draws a gold, gem or free chest, counts a free chest's cool-down
// down every second in its record, and buys the chest when its frame is tapped, showing the piece
// won in the chest screen.
class ShopCell : public platform::Component {
public:
    // Shows the record; continues once the closed chest's sprite is there.
    platform::Task<void> RefreshCell(std::shared_ptr<ShopCellVo> record);
    // The opened chest's sprite.
    platform::Task<void> ShowEquip();
    // Gives a gold or gem record back to its pool and stops a running count-down.
    void Recyle();
    void CountDown();

    std::shared_ptr<ShopCellVo> shopCellVo() const { return _shopCellVo; }
    ShopCellComps* comps();

    int SpecialIndex = -1;
    TimerHandle countdownTimer{-1};
    // Where gold and gem records go back to; set by the shop screen.
    platform::RecordPool<ShopCellVo>* recordPool = nullptr;

    void OnDestroy() override;

private:
    void OnPurchase();
    void ShowTimer(int seconds);

    std::unique_ptr<ShopCellComps> comps_;
    platform::Image* _frame = nullptr;
    std::shared_ptr<ShopCellVo> _shopCellVo;
};

}  // namespace game
