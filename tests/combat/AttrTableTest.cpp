/*
 * Walks the whole attribute table and checks how BlockAttr routes each kind. Two hand-written sets
 * say which kinds are integers and which are floats, and they are compared with the table in both
 * directions, so a kind that gains or loses access fails as well. Writes then go through a fresh
 * block with a listener attached, which shows the stored value and the announcement together. The
 * last test pins names, codes and display forms.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "combat/EnumNames.h"
#include "combat/attr/AttrUtils.h"
#include "combat/attr/AvatarBaseVo.h"
#include "combat/buff/BlockAttr.h"

using namespace game;

namespace {

// Every kind of the attribute table, by the table itself.
std::vector<AttrType> AllKinds() {
// Each table row becomes one enumerator followed by a comma, and a braced list accepts the
// trailing comma. A row added to the table therefore joins these tests without an edit here.
#define GAME_TEST_KIND_(arg, name, code, block, display) AttrType::name,
    return {GAME_ATTR_TABLE(GAME_TEST_KIND_, )};
#undef GAME_TEST_KIND_
}

using A = AttrType;

TEST(AttrTableTest, BuffsReachTheKindsTheyAlwaysReached) {
    const std::set<AttrType> ints = {A::Attack, A::Defense, A::PostwarHealing};
    const std::set<AttrType> floats = {
        A::AttackFrequency, A::Dodge, A::Counter, A::CriticalRate, A::CriticalDamageRate, A::Suck,
        A::StarDebuffDizzyDuration, A::DecreaseDefense, A::IgnoreDefense, A::ElementalMastery, A::ReactionFactor,
        A::AttackPercent, A::DefensePercent, A::PhysicalBonus, A::WaterBonus, A::FireBonus, A::IceBonus,
        A::ThunderBonus, A::GrassBonus, A::PhysicalResistance, A::WaterResistance, A::FireResistance,
        A::IceResistance, A::ThunderResistance, A::GrassResistance};
    for (AttrType kind : AllKinds()) {
        EXPECT_EQ(BlockAttr::IsInt(kind), ints.count(kind) == 1) << AttrTypeName(kind);
        EXPECT_EQ(BlockAttr::IsFloat(kind), floats.count(kind) == 1) << AttrTypeName(kind);
    }
}

// Each reachable kind is written to its own member: the value reads back, an announcing member
// raises its own code, a plain one raises nothing; an unreachable kind is refused.
TEST(AttrTableTest, WritesByCodeLandOnTheKindsOwnMember) {
    const std::set<AttrType> plain = {A::ElementalMastery, A::ReactionFactor, A::ShieldFactor};
    for (AttrType kind : AllKinds()) {
        AvatarBaseVo block;
        std::vector<AttrType> heard;
        block.OnAttrUpdated.Add([&](AttrType code) { heard.push_back(code); });
        // ShieldFactor can be read and written as a float although IsFloat denies it, so it is
        // added by hand. Without it the refusal branch would expect a throw that never comes.
        const bool reachable = BlockAttr::IsFloat(kind) || kind == A::ShieldFactor;
        if (BlockAttr::IsInt(kind)) {
            BlockAttr::SetInt(block, kind, 7);
            EXPECT_EQ(BlockAttr::GetInt(block, kind), 7) << AttrTypeName(kind);
            EXPECT_EQ(heard, std::vector<AttrType>{kind}) << AttrTypeName(kind);
        } else if (reachable) {
            BlockAttr::SetFloat(block, kind, 0.25f);
            EXPECT_EQ(BlockAttr::GetFloat(block, kind), 0.25f) << AttrTypeName(kind);
            // Comparing whole lists also catches a second announcement, or one raised under a
            // neighbouring code.
            EXPECT_EQ(heard, plain.count(kind) ? std::vector<AttrType>{} : std::vector<AttrType>{kind})
                << AttrTypeName(kind);
        } else {
            EXPECT_THROW(BlockAttr::GetFloat(block, kind), std::invalid_argument) << AttrTypeName(kind);
            EXPECT_THROW(BlockAttr::SetInt(block, kind, 1), std::invalid_argument) << AttrTypeName(kind);
        }
    }
}

TEST(AttrTableTest, NamesAndDisplayForms) {
    const std::set<AttrType> integers = {A::HP, A::Attack, A::Defense, A::ElementalMastery, A::PowerMax};
    for (AttrType kind : AllKinds()) EXPECT_EQ(AttrUtils::IsIntAttr(kind), integers.count(kind) == 1) << ToInt(kind);
    EXPECT_EQ(AllKinds().size(), 38u);
    EXPECT_EQ(AttrTypeName(A::StarDebuffDizzyDuration), "StarDebuffDizzyDuration");
    EXPECT_EQ(AttrTypeName(A::Damage), "Damage");
    EXPECT_EQ(AttrTypeName(A::None), "None");
    // A code without a table row is named by its decimal digits, so 29 gives "29".
    EXPECT_EQ(AttrTypeName(static_cast<AttrType>(29)), "29");
    EXPECT_EQ(ToInt(A::WindResistance), 36);
}

}  // namespace
