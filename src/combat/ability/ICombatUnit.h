#pragma once
#include <memory>
#include <vector>

#include "combat/CombatEnums.h"
#include "combat/CombatEvent.h"
#include "combat/DamageInfo.h"

namespace platform {
class Component;
}

namespace game {

class AvatarUnitBase;
class CombatUnitStateDecoratorBase;
class CombatUnitFlagBase;
class ICombatUnit;
class IDamageDealerCombatUnit;
class IHealthOwnerCombatUnit;

using StateDecoratorPtr = std::shared_ptr<CombatUnitStateDecoratorBase>;
// A list of combatants; selectors hand out shared list objects, which actions walk and trim.
using CombatUnitList = std::vector<ICombatUnit*>;
using CombatUnitListPtr = std::shared_ptr<CombatUnitList>;
using DamageEvent = CombatEvent<const DamageInfoPtr&, ICombatUnit*>;

// What every combatant offers to abilities.
class ICombatUnit {
public:
    virtual ~ICombatUnit() = default;
    // The scene component hosting the combatant; timed routines of modifiers run on it.
    virtual platform::Component* Host() = 0;
    virtual CombatEvent<float>& OnSpentStamina() = 0;
    virtual std::vector<StateDecoratorPtr>& StateDecorators() = 0;
    virtual const std::vector<CombatUnitFlagBase*>& Flags() const = 0;
    // Appends (a decorator already present is listed twice).
    virtual ICombatUnit& AddStateDecorator(const StateDecoratorPtr& decorator) = 0;
    // Removes the first occurrence.
    virtual ICombatUnit& RemoveStateDecorator(const StateDecoratorPtr& decorator) = 0;

    // The same combatant through its other contracts, null where it has none: one virtual call
    // where a cast across the class tree would search the type information on every hit.
    virtual IDamageDealerCombatUnit* AsDamageDealer() { return nullptr; }
    virtual IHealthOwnerCombatUnit* AsHealthOwner() { return nullptr; }
    virtual AvatarUnitBase* AsAvatarUnit() { return nullptr; }
};

// A combatant that deals damage.
class IDamageDealerCombatUnit {
public:
    virtual ~IDamageDealerCombatUnit() = default;
    virtual DamageEvent& OnDealtDamage() = 0;
    virtual CombatEvent<ICombatUnit*>& OnKilledEnemy() = 0;
    // The outgoing processing of a hit before the target takes it.
    virtual DamageInfoPtr DealDamage(const DamageInfoPtr& record, ICombatUnit* target) = 0;
    // Told after the target took a hit that did damage.
    virtual void DealtDamage(const DamageInfoPtr& record, ICombatUnit* target) = 0;
};

// A combatant with health.
class IHealthOwnerCombatUnit {
public:
    virtual ~IHealthOwnerCombatUnit() = default;
    virtual DamageEvent& OnTookDamage() = 0;
    virtual CombatEvent<float>& OnHealthGained() = 0;
    // The incoming processing; the returned record's Damage tells what the hit did.
    virtual DamageInfoPtr TakeDamage(const DamageInfoPtr& record, ICombatUnit* source) = 0;
    virtual void Heal(float amount) = 0;
};

// Rewrites outgoing damage records in place.
class IDealDamageDecorator {
public:
    virtual ~IDealDamageDecorator() = default;
    virtual DamageInfoPtr Decorate(const DamageInfoPtr& record) = 0;
};

// Rewrites incoming damage records in place.
class ITakeDamageDecorator {
public:
    virtual ~ITakeDamageDecorator() = default;
    virtual DamageInfoPtr Decorate(const DamageInfoPtr& record) = 0;
};

// A combatant that is both kinds of decorator implements each side through its own name, since
// the two sides share one signature.
class DealDamageDecoratorSide : public IDealDamageDecorator {
public:
    DamageInfoPtr Decorate(const DamageInfoPtr& record) final { return DecorateDealt(record); }
    virtual DamageInfoPtr DecorateDealt(const DamageInfoPtr& record) = 0;
};

class TakeDamageDecoratorSide : public ITakeDamageDecorator {
public:
    DamageInfoPtr Decorate(const DamageInfoPtr& record) final { return DecorateTaken(record); }
    virtual DamageInfoPtr DecorateTaken(const DamageInfoPtr& record) = 0;
};

class IStateDecorator {
public:
    virtual ~IStateDecorator() = default;
    virtual bool CanDecorate() = 0;
};

// An event set off by a combatant.
class ICombatUnitTriggeredEvent {
public:
    virtual ~ICombatUnitTriggeredEvent() = default;
    virtual ICombatUnit* Other() const = 0;
};

// Whom an ability action hits.
enum class TargettedActionTargetType : int { All = 0, Caster = 1, Target = 2, OurAll = 3, EnemyAll = 4 };

class IAbilityTargetSelector {
public:
    virtual ~IAbilityTargetSelector() = default;
    virtual const std::vector<TargettedActionTargetType>& TargetTypeList() const = 0;
    virtual void SetTargetTypes(std::vector<TargettedActionTargetType> types) = 0;
    virtual CombatUnitListPtr GetTargets() = 0;
};

}  // namespace game
