#pragma once
#include <memory>

#include "platform/scene/Component.h"

namespace game {

class BuffDamageStateDecorator;
class ImmuneDamageStateDecorator;
class ResistanceDamageStateDecorator;
class Unit1;
class Unit2;

// Tries the ability pieces on two development units by key: 1 casts the caster's damage ability,
// 2 its damage-over-time ability; Q/A add and remove physical immunity on the target, W/S a
// resistance of +5 against physical hits, E/D a x1.2 damage buff on the caster. Each key acts in
// the frame it goes down; the decorators last added are kept for their removal.
class AbilityTester : public platform::Component {
public:
    Unit1* CasterUnit = nullptr;
    Unit2* TargetUnit = nullptr;
    std::shared_ptr<ImmuneDamageStateDecorator> _immuneDecorator;
    std::shared_ptr<ResistanceDamageStateDecorator> _resistanceDecorator;
    std::shared_ptr<BuffDamageStateDecorator> _buffDamageDecorator;

    static constexpr float ResistanceValue = 5;
    static constexpr float DamageBuffValue = 1.2f;

    void Update() override { CheckInput(); }
    // Nothing while either unit is unset.
    void CheckInput();
    void AddImmunity();
    void RemoveImmunity();
    void AddResistance();
    void RemoveResistance();
    void AddDamageBuff();
    void RemoveDamageBuff();
};

}  // namespace game
