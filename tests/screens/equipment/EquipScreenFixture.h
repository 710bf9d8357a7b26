#pragma once
#include <memory>
#include <string>

#include "config/enums/GameEnums.h"
#include "screens/ScreenFixture.h"
#include "screens/equipment/EquipUI.h"

namespace screentest {

// The equipment page opened by its controller, as the hall opens it, with helpers that find the
// drawn cells by the drop cell they sit in and tap and drag them through the ray cast.
class EquipScreenTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<game::EquipUI> Open();

    // Drop cells by place.
    static std::string Bag(int order) { return "ScrollArea/Content/empty" + std::to_string(order); }
    static std::string Store(int cell) { return "StoreContent/store" + std::to_string(cell); }
    static std::string Worn(game::EquipType type) { return "Group_Role/Slot" + std::to_string(static_cast<int>(type)); }
    static constexpr const char* kHero = "Group_Role/Character";
    static constexpr const char* kUsage = "RightEquipTips/Bottom/BtnContent/btnUsage";

    // The path of the item cell drawn in that drop cell; empty when it holds none.
    static std::string CellIn(const std::string& dropCell);
    static bool HoldsCell(const std::string& dropCell) { return !CellIn(dropCell).empty(); }
    static bool TextShown(const std::string& text);
    // Drags from the centre of one element to the centre of another and releases there.
    void Drag(const std::string& from, const std::string& to);
    int ShownNumber(const std::string& suffix) { return std::stoi(TextOf(suffix)); }

    game::EquipVoPtr Loot(game::EquipType type, int color) {
        return run().LootInBag(game::test::ProgressionRun::EquipId(type, color));
    }
    game::EquipController& equip() { return run().equip(); }
};

}  // namespace screentest
