#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace game {

class ShopCell;

// One chest page of the shop: its first three cells sell gold chests, the next three gem chests.
class ShopPage : public platform::Component {
public:
    // Collects the page's cells in hierarchy order, once its children exist.
    void Collect();

    std::vector<ShopCell*> goldShopCells;
    std::vector<ShopCell*> gemShopCells;
};

}  // namespace game
