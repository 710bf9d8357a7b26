#include <gtest/gtest.h>

#include <vector>

#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/Attachment.h"
#include "combat/reaction/ReactionFixture.h"
#include "combat/unit/Unit.h"
#include "support/RecordingPassives.h"
#include "support/TestActor.h"

using namespace game;
using E = ElementalType;
using R = ReactionType;

namespace {

class ReactionDamageTest : public test::ReactionFixture {
protected:
    // The actors an area effect on `c` reaches, or none.
    static std::vector<AnimationActionController*> Reached(Combatant& c, size_t index = 0) {
        std::vector<AnimationActionController*> actors;
        for (const auto& actor : *c.unit->AOEAffects.at(index)->Targets) actors.push_back(actor.Get());
        return actors;
    }
    std::vector<AnimationActionController*> Monsters() const { return {target->actor, other->actor}; }
};

}  // namespace

TEST_F(ReactionDamageTest, SuperloadHitsEveryAliveEnemyOfTheCaster) {
    Combatant& dead = battle->AddMonster(test::MonsterRow(12, 12), test::MonsterLevelRow(12, 1), 2);
    dead.health->SetCurValue(0);
    Offer(*target, E::Fire, 1);
    Offer(*target, E::Thunder, 1);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(HitsOn(*target).at(0).damage, FusionDamage(*target, E::Thunder, 4.0f));
    EXPECT_EQ(HitsOn(*other).at(0).element, E::Thunder);
    EXPECT_EQ(target->health->CurValue(), 1000 - FusionDamage(*target, E::Thunder, 4.0f));
    EXPECT_EQ(hero->passives->reactions, std::vector<R>{R::Superload});
    // The area effect on the target reaches the enemies and ends half a second later.
    ASSERT_EQ(target->unit->AOEAffects.size(), 1u);
    EXPECT_EQ(target->unit->AOEAffects[0]->Caster.Get(), hero->actor);
    EXPECT_EQ(Reached(*target), Monsters());
    Frames(4, 0.125f);
    EXPECT_TRUE(target->unit->AOEAffects.empty());
}

TEST_F(ReactionDamageTest, AMonsterCastersReactionsHitTheHeroSide) {
    Combatant& second = battle->AddHero(test::HeroLevelRow(2, 1), 1);
    Offer(*hero, E::Fire, 1, other);
    Offer(*hero, E::Thunder, 1, other);
    EXPECT_LT(hero->health->CurValue(), 1000);
    EXPECT_LT(second.health->CurValue(), 1000);
    EXPECT_EQ(target->health->CurValue(), 1000);
    EXPECT_EQ(other->passives->reactions, std::vector<R>{R::Superload});
}

TEST_F(ReactionDamageTest, SuperconductivityHitsAndLowersTheEnemiesPhysicalResistance) {
    Offer(*target, E::Ice, 1);
    Offer(*target, E::Thunder, 1);
    EXPECT_EQ(HitsOn(*target).at(0).damage, FusionDamage(*target, E::Thunder, 1.0f));
    EXPECT_EQ(HitsOn(*other).size(), 1u);
    // Buff 50, cast by the hero's unit, reaches every enemy.
    EXPECT_FLOAT_EQ(target->record->ExtraAttrVo->PhysicalResistance(), -0.4f);
    EXPECT_FLOAT_EQ(other->record->ExtraAttrVo->PhysicalResistance(), -0.4f);
    EXPECT_EQ(Reached(*target), Monsters());
    Frames(4, 0.125f);
    EXPECT_TRUE(target->unit->AOEAffects.empty());
    EXPECT_EQ(hero->passives->reactions, std::vector<R>{R::SuperConductivity});
}

TEST_F(ReactionDamageTest, ElectrificationTicksEverySecondUntilAGaugeRunsOut) {
    Offer(*target, E::Water, 1);
    Offer(*target, E::Thunder, 1);
    // Both gauges stay; each tick takes 0.4 from both and deals x2.4 with the thunder element.
    EXPECT_EQ(Elements(*target), (std::vector<E>{E::Water, E::Thunder}));
    EXPECT_FLOAT_EQ(Units(*target, E::Water), 0.6f);
    EXPECT_EQ(HitsOn(*other).size(), 1u);
    EXPECT_EQ(HitsOn(*other)[0].damage, FusionDamage(*other, E::Thunder, 2.4f));
    EXPECT_EQ(Reached(*target), Monsters());
    Frame(1);
    EXPECT_EQ(HitsOn(*other).size(), 2u);
    EXPECT_NEAR(Units(*target, E::Thunder), 0.2f, 1e-6f);
    Frame(1);  // the tick that empties them still hits, then ends
    EXPECT_EQ(HitsOn(*other).size(), 3u);
    EXPECT_EQ(Units(*target, E::Water), 0);
    EXPECT_EQ(Aura(*target).electrificationTimer, 0);
    EXPECT_TRUE(target->unit->AOEAffects.empty());
    Frames(3, 1);
    EXPECT_EQ(HitsOn(*other).size(), 3u);
    EXPECT_EQ(hero->passives->reactions, std::vector<R>{R::Electrification});
}

TEST_F(ReactionDamageTest, ElectrificationEndsWhenTheFightStops) {
    Offer(*target, E::Water, 2);
    Offer(*target, E::Thunder, 2);
    battle->combating = false;
    Frame(1);  // still deals its damage, then ends
    EXPECT_EQ(HitsOn(*other).size(), 2u);
    EXPECT_EQ(Aura(*target).electrificationTimer, 0);
    Frames(2, 1);
    EXPECT_EQ(HitsOn(*other).size(), 2u);
}

TEST_F(ReactionDamageTest, ASecondElectrificationReplacesTheFirstTick) {
    Offer(*target, E::Water, 2);
    Frame(0.5f);
    // The first pair: its thunder gauge is gone after the decay tick at 1 s.
    Offer(*target, E::Thunder, 0.5f, false, 0.1f);
    Frame(0.5f);
    EXPECT_EQ(Elements(*target), std::vector<E>{E::Water});
    Offer(*target, E::Thunder, 1);  // a new electrification on the same aura
    EXPECT_EQ(HitsOn(*other).size(), 2u);
    Frame(0.5f);  // the first tick would have fired now
    EXPECT_EQ(HitsOn(*other).size(), 2u);
    Frame(0.5f);
    EXPECT_EQ(HitsOn(*other).size(), 3u);
}

TEST_F(ReactionDamageTest, BurningGrassAuraTicksUntilTheGrassBurnsAway) {
    // Grass aura of 1 unit, fire hit of 1 unit with its loss.
    Offer(*target, E::Grass, 1, false, 0.08f);
    Offer(*target, E::Fire, 1, true);
    // The fire gauge loses its loss twice (0.64 units), the grass pays for it and decays at 0.4/s.
    EXPECT_EQ(Elements(*target), (std::vector<E>{E::Grass, E::Fire, E::Burn}));
    EXPECT_FLOAT_EQ(Units(*target, E::Grass), 0.36f);
    EXPECT_EQ(Units(*target, E::Fire), 0);
    EXPECT_EQ(Units(*target, E::Burn), 2);
    EXPECT_FLOAT_EQ(Aura(*target).GetAttachmentData(E::Grass)->attenuationUnit, 0.4f);
    ASSERT_EQ(HitsOn(*other).size(), 1u);
    EXPECT_EQ(HitsOn(*other)[0].damage, FusionDamage(*other, E::Fire, 1.2f));
    EXPECT_EQ(Reached(*target), Monsters());
    // Frames of 1/16 s: a tick every 0.25 s; the decay tick at 1 s removes the grass and the burn
    // gauge with it, and the tick after that ends the burning with one last hit.
    Frames(12, 0.0625f);
    EXPECT_EQ(HitsOn(*other).size(), 4u);
    Frames(4, 0.0625f);
    EXPECT_TRUE(Elements(*target).empty());
    EXPECT_EQ(HitsOn(*other).size(), 5u);
    EXPECT_EQ(Aura(*target).burningTimer, 0);
    EXPECT_TRUE(target->unit->AOEAffects.empty());
    Frames(8, 0.0625f);
    EXPECT_EQ(HitsOn(*other).size(), 5u);
}

TEST_F(ReactionDamageTest, BurningFireAuraKeepsTheFireAndWatchesTheIncomingGrass) {
    Offer(*target, E::Fire, 1);
    Offer(*target, E::Grass, 1, false, 0.08f);
    EXPECT_EQ(Elements(*target), (std::vector<E>{E::Fire, E::Grass, E::Burn}));
    EXPECT_FLOAT_EQ(Units(*target, E::Fire), 0.8f);  // a 1-unit fire aura loses its loss once
    EXPECT_EQ(Units(*target, E::Grass), 1);
    EXPECT_EQ(HitsOn(*other).at(0).element, E::Grass);
    Frames(2 * 16, 0.0625f);
    EXPECT_NE(Aura(*target).burningTimer, 0);
    Frames(16, 0.0625f);  // the grass runs out at 3 s and takes the burn gauge with it
    EXPECT_EQ(Elements(*target), std::vector<E>{E::Fire});
    EXPECT_EQ(Aura(*target).burningTimer, 0);
    EXPECT_FLOAT_EQ(Units(*target, E::Fire), 0.8f);
}

TEST_F(ReactionDamageTest, WindOnAnEmptyAuraSpreadsDamageOnly) {
    Offer(*target, E::Wind, 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"扩散"});
    EXPECT_EQ(HitsOn(*target).at(0).damage, FusionDamage(*target, E::Wind, 1.2f));
    EXPECT_EQ(HitsOn(*other).at(0).element, E::Wind);
    EXPECT_EQ(Units(*target, E::Wind), 0);
    EXPECT_TRUE(Elements(*other).empty());
    Frame(1);
    EXPECT_TRUE(Elements(*target).empty());
    EXPECT_EQ(hero->passives->reactions, std::vector<R>{R::Spread});
}

TEST_F(ReactionDamageTest, SwirlOffersTheAuraElementToTheOtherEnemies) {
    Combatant& burning = battle->AddMonster(test::MonsterRow(12, 12), test::MonsterLevelRow(12, 1), 2);
    Offer(burning, E::Fire, 1);
    hits.clear();
    // Water aura of 1 unit, a wind hit of 1 unit with its loss (0.8 units).
    Offer(*target, E::Water, 1);
    Offer(*target, E::Wind, 1, true);
    EXPECT_FLOAT_EQ(Units(*target, E::Water), 0.6f);
    // Every other enemy receives its own 2.21-unit water gauge through its gate, credited to the
    // hero; on the fire aura it sets off an evaporate.
    EXPECT_FLOAT_EQ(Units(*other, E::Water), 2.21f);
    EXPECT_EQ(Aura(*other).Caster.Get(), hero->actor);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"扩散", "蒸发"}));
    EXPECT_EQ(Units(burning, E::Water), 0);
    EXPECT_FLOAT_EQ(PendingMultiplier(), 2.0f);
    EXPECT_EQ(hero->passives->reactions, (std::vector<R>{R::Spread, R::Evaporate}));
}

// Swirl units: 0.95 + 1.26 x the aura's units, or 2.2 / 3.4 for a 1 / 2-unit wind that the aura
// matches at least half.
struct SwirlCase {
    float aura;
    float wind;
    float swirl;
};

TEST_F(ReactionDamageTest, SwirlUnitsDependOnBothGauges) {
    for (SwirlCase c : {SwirlCase{1, 1, 2.2f}, SwirlCase{1, 2, 3.4f}, SwirlCase{1, 0.8f, 2.21f},
                        SwirlCase{0.5f, 2, 1.58f}, SwirlCase{0.9f, 1.5f, 2.084f}}) {
        SCOPED_TRACE(std::to_string(c.aura) + " " + std::to_string(c.wind));
        other->unit->Cleanup();
        Offer(*target, E::Ice, c.aura);
        Offer(*target, E::Wind, c.wind);
        EXPECT_FLOAT_EQ(Units(*other, E::Ice), c.swirl);
        target->unit->Cleanup();
    }
}
