#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ability/AbilityDamageAction.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/reaction/ReactionFixture.h"
#include "combat/unit/Unit.h"
#include "config/Consts.h"
#include "platform/core/Random.h"
#include "support/RecordingPassives.h"
#include "support/TestActor.h"

using namespace game;
using E = ElementalType;
using R = ReactionType;

namespace {

class ReactionTableTest : public test::ReactionFixture {};

// One aura gauge of 1 unit meets one incoming gauge of 0.5 units: the text shown (none for pairs
// that do not react) and the units both gauges keep.
struct PairCase {
    E aura;
    E incoming;
    const char* text;
    float auraLeft;
    float incomingLeft;
};

}  // namespace

TEST_F(ReactionTableTest, EachPairReactsAndConsumesAsTheTableSays) {
    const std::vector<PairCase> cases = {
        {E::Water, E::Fire, "蒸发", 0.5f, 0},
        {E::Fire, E::Water, "蒸发", 0.5f, 0},
        {E::Ice, E::Fire, "融化", 0.5f, 0},
        {E::Fire, E::Ice, "融化", 0.5f, 0},
        {E::Fire, E::Thunder, "超载", 0.5f, 0},
        {E::Ice, E::Thunder, "超导", 0.5f, 0},
        {E::Water, E::Ice, "冻结", 0.5f, 0},
        {E::Water, E::Grass, "绽放", 0.5f, 0},
        {E::Grass, E::Water, "绽放", 0.5f, 0},
        // No consumption: the reaction's own arithmetic only.
        {E::Water, E::Thunder, "感电", 0.6f, 0.1f},
        {E::Thunder, E::Grass, "原激化", 0.5f, 0},
        {E::Fire, E::Grass, "燃烧", 0.8f, 0.5f},  // a 1-unit fire aura loses its loss once more
        // Wind always costs half a unit per unit.
        {E::Water, E::Wind, "扩散", 0.75f, 0},
        {E::Grass, E::Wind, nullptr, 0.75f, 0},
        // Consumed without a reaction, or left alone.
        {E::Water, E::Physical, nullptr, 0.5f, 0},
        {E::Ice, E::Grass, nullptr, 1, 0.5f},
        {E::Grass, E::Ice, nullptr, 1, 0.5f},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::to_string(ToInt(c.aura)) + " <- " + std::to_string(ToInt(c.incoming)));
        Combatant& on = battle->AddMonster(test::MonsterRow(20, 20), test::MonsterLevelRow(20, 1), 5);
        battle->tips->tips.clear();
        Offer(on, c.aura, 1);
        Offer(on, c.incoming, 0.5f);
        std::vector<std::string> expected;
        if (c.text) expected.push_back(c.text);
        EXPECT_EQ(Texts(), expected);
        EXPECT_FLOAT_EQ(Units(on, c.aura), c.auraLeft);
        EXPECT_FLOAT_EQ(Units(on, c.incoming), c.incomingLeft);
        on.unit->Cleanup();
        battle->seeds.CleanupAllSeedCores();
    }
}

TEST_F(ReactionTableTest, ConsumptionFollowsTheCostTableExceptForWind) {
    config->elementalReactionCosts = {{E::Water, E::Fire, 0.5f}, {E::Water, E::Wind, 3}};
    Offer(*target, E::Water, 1);
    Offer(*target, E::Fire, 1);
    EXPECT_FLOAT_EQ(Units(*target, E::Water), 0.5f);
    Offer(*other, E::Fire, 1);
    Offer(*other, E::Water, 0.25f);  // the reversed pair costs 1 / 0.5 per unit
    EXPECT_FLOAT_EQ(Units(*other, E::Fire), 0.5f);
    Combatant& third = battle->AddMonster(test::MonsterRow(20, 20), test::MonsterLevelRow(20, 1), 2);
    Offer(third, E::Water, 1);
    Offer(third, E::Wind, 1);
    EXPECT_FLOAT_EQ(Units(third, E::Water), 0.5f);
}

TEST_F(ReactionTableTest, TextsShowInTheReactionsColourAtOrAboveTheTarget) {
    Offer(*target, E::Water, 1);
    Offer(*target, E::Fire, 1);
    Offer(*other, E::Fire, 1);
    Offer(*other, E::Thunder, 1);
    const auto& tips = battle->tips->tips;
    ASSERT_EQ(tips.size(), 2u);
    // An amplifying reaction shows at the target's position, the others above the target.
    EXPECT_EQ(tips[0].combatant, nullptr);
    EXPECT_TRUE(tips[0].position.has_value());
    EXPECT_EQ(tips[0].color, Consts::ReactionColors[ToInt(R::Evaporate)]);
    EXPECT_EQ(tips[1].combatant, other->object);
    EXPECT_EQ(tips[1].yOffset, 200);
    EXPECT_EQ(tips[1].color, Consts::ReactionColors[ToInt(R::Superload)]);
}

// The amplifying reactions scale the caster's next hit with the incoming element and answer the
// caster's passives; evaporate and thaw also hold an area effect on the target for one second.
struct AmplifyCase {
    E aura;
    E incoming;
    R reaction;
    float multiplier;
};

TEST_F(ReactionTableTest, AmplifyingReactionsScaleTheCastersNextHit) {
    const std::vector<AmplifyCase> cases = {
        {E::Water, E::Fire, R::Evaporate, 1.5f},
        {E::Fire, E::Water, R::Evaporate, 2.0f},
        {E::Fire, E::Ice, R::Thaw, 1.5f},
        {E::Ice, E::Fire, R::Thaw, 2.0f},
        {E::Surge, E::Thunder, R::SuperSurge, 1.2f},
        {E::Surge, E::Grass, R::VineSurge, 1.3f},
    };
    for (const AmplifyCase& c : cases) {
        SCOPED_TRACE(std::to_string(ToInt(c.reaction)));
        hero->unit->ResetReactionBaseMultipler();
        hero->passives->reactions.clear();
        Combatant& on = battle->AddMonster(test::MonsterRow(20, 20), test::MonsterLevelRow(20, 1), 5);
        if (c.aura == E::Surge)
            Aura(on).PureAttach(
                ElementalConfig::GenerateAttachmentData(AttachType::Normal0, E::Surge, 1, false), false);
        else
            Offer(on, c.aura, 1);
        Offer(on, c.incoming, 1);
        EXPECT_FLOAT_EQ(PendingMultiplier(), c.multiplier);
        EXPECT_EQ(hero->unit->attackDamageAction->DamageInfo->ElementalType, c.incoming);
        EXPECT_EQ(hero->passives->reactions, std::vector<R>{c.reaction});
        bool timed = c.reaction == R::Evaporate || c.reaction == R::Thaw;
        EXPECT_EQ(on.unit->AOEAffects.size(), timed ? 1u : 0u);
        Frames(9, 0.1f);
        EXPECT_EQ(on.unit->AOEAffects.size(), timed ? 1u : 0u);
        Frame(0.1f);
        EXPECT_TRUE(on.unit->AOEAffects.empty());
        on.unit->Cleanup();
    }
    EXPECT_TRUE(hits.empty());
}

TEST_F(ReactionTableTest, AnAttackThatSetsOffAnEvaporateIsSizedWithIt) {
    // Water aura of 1 unit, a fire attack of 1 unit with its loss (0.8 units).
    Offer(*target, E::Water, 1, nullptr);
    hero->record->ElementalType = E::Fire;
    hero->unit->enchanting->data->elementalType = E::Fire;
    test::BattleHarness::Target(*hero, *target);
    platform::Random::ScriptValues({1, 1, 1});
    hero->unit->CastAttack(target->unit);
    // A plain hit of this pair is 50; the evaporate makes it 1.5 times that, with the fire element.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].element, E::Fire);
    EXPECT_EQ(hits[0].damage, 75);
    EXPECT_EQ(PendingMultiplier(), 1);
    EXPECT_FLOAT_EQ(Units(*target, E::Water), 0.2f);
    EXPECT_EQ(Units(*target, E::Fire), 0);
    Frame(1);
    EXPECT_EQ(Elements(*target), std::vector<E>{E::Water});
}
