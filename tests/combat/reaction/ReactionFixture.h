#pragma once
#include <vector>

#include "combat/gauge/AttachmentData.h"
#include "config/enums/GameEnums.h"
#include "support/BattleHarness.h"

namespace game {
class Attachment;
class ElementalConfig;
class Unit;
}  // namespace game

namespace game::test {

// A level-1 hero against two level-1 monsters (seats 0 and 1), with an empty reaction cost table
// so every consumption costs one unit per unit, and a fresh buff engine whose only buff is the
// superconductivity debuff (-0.4 physical resistance on every enemy for 12 s). Gauges are offered
// through the never-gated channel; every hit the hero deals is recorded.
class ReactionFixture : public BattleFixture {
protected:
    using Combatant = BattleHarness::Combatant;

    struct Hit {
        Unit* target;
        ElementalType element;
        float damage;
    };

    void SetUp() override;

    // Offers a gauge of `units` to the combatant's gate, credited to `caster` (nullptr: none).
    void Offer(Combatant& on, ElementalType element, float units, Combatant* caster, bool loss = false,
               float decay = 0);
    // Offers a gauge credited to the hero.
    void Offer(Combatant& on, ElementalType element, float units, bool loss = false, float decay = 0) {
        Offer(on, element, units, hero, loss, decay);
    }
    static Attachment& Aura(Combatant& c);
    // Units of the combatant's first gauge of that element; -1 when it has none.
    static float Units(Combatant& c, ElementalType element);
    static std::vector<ElementalType> Elements(Combatant& c);
    // The size of a reaction hit of the hero on `on`.
    float FusionDamage(Combatant& on, ElementalType element, float multiplier) const;
    std::vector<Hit> HitsOn(const Combatant& c) const;
    // Texts shown for reactions, in order.
    std::vector<std::string> Texts() const;
    float PendingMultiplier() const;

    ElementalConfig* config = nullptr;
    Combatant* hero = nullptr;
    Combatant* target = nullptr;
    Combatant* other = nullptr;
    std::vector<Hit> hits;
};

}  // namespace game::test
