/*
 * Sorts the shop cells of a page into a gold and a gem list by their position in the hierarchy.
 */
#include "screens/shop/ShopPage.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "screens/shop/ShopCell.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(ShopPage, "ShopPage");
constexpr size_t kCellsPerCurrency = 3;
}  // namespace

void ShopPage::Collect() {
    goldShopCells.clear();
    gemShopCells.clear();
    // With eight cells, the first three go to gold, the next three to gem and the last two to
    // neither.
    for (ShopCell* cell : gameObject()->GetComponentsInChildren<ShopCell>(true)) {
        if (goldShopCells.size() < kCellsPerCurrency)
            goldShopCells.push_back(cell);
        else if (gemShopCells.size() < kCellsPerCurrency)
            gemShopCells.push_back(cell);
    }
}

}  // namespace game
