#include <gtest/gtest.h>

#include <regex>

#include "combat/attr/AvatarBaseVo.h"
#include "combat/attr/CombatUnitVo.h"
#include "screens/equipment/EquipScreenFixture.h"
#include "screens/equipment/RoleAttrsUI.h"

using game::EquipType;

namespace screentest {
namespace {

class RoleAttrsTest : public EquipScreenTest {
protected:
    std::shared_ptr<game::RoleAttrsUI> OpenSheet() {
        Run(0.3f);
        Tap("Stats/btnDetail");
        auto sheet = Showing<game::RoleAttrsUI>();
        Step(2);
        return sheet;
    }
    // A column of the sheet's 25 rows, group by group (the lower rows lie below the scroll view).
    static std::vector<std::string> Column(const game::RoleAttrsUI& sheet, platform::Text* game::RoleAttrCellComps::*text) {
        std::vector<std::string> texts;
        for (const auto& group : sheet.roleAttrCellCompsList)
            for (const auto& row : group) texts.push_back((row.get()->*text)->text);
        return texts;
    }
    // "base  +<color=green>extra</color>" as its two numbers.
    static std::pair<int, int> Parts(const std::string& text) {
        std::smatch match;
        const std::regex form(R"(^(\d+)  \+<color=green>(-?\d+)</color>$)");
        EXPECT_TRUE(std::regex_match(text, match, form)) << text;
        return match.empty() ? std::pair{0, 0} : std::pair{std::stoi(match[1]), std::stoi(match[2])};
    }
};

TEST_F(RoleAttrsTest, AGearedHerosSheetSplitsBaseAndAddedPartsAndFormatsTheRates) {
    auto sword = Loot(EquipType::Weapon, 2);
    auto helmet = Loot(EquipType::Helmet, 1);
    equip().DressEquip(sword, static_cast<int>(EquipType::Weapon), false);
    equip().DressEquip(helmet, static_cast<int>(EquipType::Helmet), false);
    Open();
    const int health = ShownNumber("txtHealth"), attack = ShownNumber("txtAttack"), defense = ShownNumber("txtDefense");
    auto sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);

    const auto names = Column(*sheet, &game::RoleAttrCellComps::Text_AttrName);
    const auto values = Column(*sheet, &game::RoleAttrCellComps::Text_AttrValue);
    ASSERT_EQ(values.size(), 25u);
    EXPECT_EQ(names[0], "生命");
    EXPECT_EQ(names[4], "体力上限");
    EXPECT_EQ(names[5], "暴击率");
    EXPECT_EQ(names[24], "物理抗性");

    // The sword's attack is in the base part of attack, and base and green parts add up to what
    // the equipment screen shows.
    auto hero = run().players().GetPlayer();
    const auto [attackBase, attackExtra] = Parts(values[1]);
    EXPECT_EQ(attackBase, hero->AvatarBaseVo->Attack() + sword->Attack());
    EXPECT_EQ(attackBase + attackExtra, attack);
    const auto [healthBase, healthExtra] = Parts(values[0]);
    EXPECT_EQ(healthBase + healthExtra, health);
    const auto [defenseBase, defenseExtra] = Parts(values[2]);
    EXPECT_EQ(defenseBase + defenseExtra, defense);
    EXPECT_EQ(values[4], "200");
    const std::regex rate(R"(^\d+\.\d%$)");
    for (size_t i = 5; i < values.size(); ++i) EXPECT_TRUE(std::regex_match(values[i], rate)) << i << " " << values[i];

    // Rows alternate their backgrounds, each group starting on the first.
    for (const auto& group : sheet->roleAttrCellCompsList)
        for (size_t i = 0; i < group.size(); ++i) {
            EXPECT_EQ(group[i]->Frame0->gameObject()->ActiveSelf(), i % 2 == 0);
            EXPECT_EQ(group[i]->Frame1->gameObject()->ActiveSelf(), i % 2 == 1);
        }
    EXPECT_EQ(sheet->transform()->localPosition.z, -1500);

    // Reopened after the sword comes off: the new values on the same rows, scrolled to the top.
    Tap("Popup/Button_Close");
    EXPECT_FALSE(sheet->isShowing());
    equip().UndressEquip(EquipType::Weapon, equip().AssignBagOrder(), true);
    sheet->comps->Content->gameObject()->localPosition.y = 300;
    const auto* firstRow = sheet->roleAttrCellCompsList[0][0].get();
    OpenSheet();
    EXPECT_EQ(Parts(Column(*sheet, &game::RoleAttrCellComps::Text_AttrValue)[1]).first, hero->AvatarBaseVo->Attack());
    EXPECT_EQ(sheet->comps->Content->gameObject()->localPosition.y, 0);
    EXPECT_EQ(sheet->roleAttrCellCompsList[0][0].get(), firstRow);
    EXPECT_EQ(Column(*sheet, &game::RoleAttrCellComps::Text_AttrValue).size(), 25u);
}

}  // namespace
}  // namespace screentest
