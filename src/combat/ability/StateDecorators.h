#pragma once
#include <vector>

#include "combat/ability/ICombatUnit.h"

namespace game {

class StateDecoratorConditionBase;

enum class ValueModifierType : int { Add = 0, Mul = 1 };

// A decorator in a combatant's list; it decorates while all its conditions hold.
class CombatUnitStateDecoratorBase : public IStateDecorator {
public:
    explicit CombatUnitStateDecoratorBase(ICombatUnit* parentUnit) : ParentUnit(parentUnit) {}

    ICombatUnit* ParentUnit;
    std::vector<StateDecoratorConditionBase*> Conditions;

    bool CanDecorate() override;
    // The side this decorator works on, null for the other; the combatant's passes pick by these.
    virtual IDealDamageDecorator* AsDealDamageDecorator() { return nullptr; }
    virtual ITakeDamageDecorator* AsTakeDamageDecorator() { return nullptr; }
};

// Incoming: a hit of a listed damage type does nothing.
class ImmuneDamageStateDecorator : public CombatUnitStateDecoratorBase, public ITakeDamageDecorator {
public:
    ImmuneDamageStateDecorator(ICombatUnit* parentUnit, std::vector<DamageType> immuneDamageTypes)
        : CombatUnitStateDecoratorBase(parentUnit), ImmuneDamageTypes(std::move(immuneDamageTypes)) {}

    std::vector<DamageType> ImmuneDamageTypes;

    DamageInfoPtr Decorate(const DamageInfoPtr& record) override;
    ITakeDamageDecorator* AsTakeDamageDecorator() override { return this; }
};

// One resistance entry: scales or shifts hits of one damage type.
class ResistanceInfo {
public:
    ResistanceInfo(ValueModifierType modifierType, game::DamageType damageType, float modifierVal)
        : ModifierType(modifierType), DamageType(damageType), ModifierVal(modifierVal) {}

    ValueModifierType ModifierType;
    game::DamageType DamageType;
    float ModifierVal;

    bool IsResistanceTo(const game::DamageInfo& record) const { return record.DamageType == DamageType; }
    void Apply(game::DamageInfo& record) const;
};

// Incoming: every matching entry in order changes the damage while it is not 0; no clamp.
class ResistanceDamageStateDecorator : public CombatUnitStateDecoratorBase, public ITakeDamageDecorator {
public:
    ResistanceDamageStateDecorator(ICombatUnit* parentUnit, std::vector<ResistanceInfo> resistanceInfoList)
        : CombatUnitStateDecoratorBase(parentUnit), ResistanceInfoList(std::move(resistanceInfoList)) {}

    std::vector<ResistanceInfo> ResistanceInfoList;

    DamageInfoPtr Decorate(const DamageInfoPtr& record) override;
    ITakeDamageDecorator* AsTakeDamageDecorator() override { return this; }
};

// Outgoing: scales or shifts every hit, rounds it toward zero and colours it red; its first use
// disarms it, but it keeps decorating until removed (the star buff and the one-hit buff damage).
class BuffDamageStateDecorator : public CombatUnitStateDecoratorBase, public IDealDamageDecorator {
public:
    BuffDamageStateDecorator(ICombatUnit* parentUnit, ValueModifierType modifierType, float modifierVal)
        : CombatUnitStateDecoratorBase(parentUnit) {
        Config(modifierType, modifierVal);
    }

    ValueModifierType ModifierType = ValueModifierType::Mul;
    float ModifierVal = 1;
    bool IsTriggered = false;
    bool IsReady = false;

    void Config(ValueModifierType modifierType, float modifierVal);
    DamageInfoPtr Decorate(const DamageInfoPtr& record) override;
    IDealDamageDecorator* AsDealDamageDecorator() override { return this; }
};

}  // namespace game
