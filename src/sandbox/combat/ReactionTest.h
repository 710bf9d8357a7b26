#pragma once

#include "platform/scene/Component.h"

namespace game {

class AttachMonitor;
class ElementalConfig;
class Enchanting;

// A scene component for trying reactions by hand between two gates: one side's gauges are
// offered to the other side's gate, without caster and without loss.
class ReactionTest : public platform::Component {
public:
    platform::Weak<ElementalConfig> elementalConfig;
    float hitInterval = 1;
    platform::Weak<AttachMonitor> roleA;
    platform::Weak<AttachMonitor> roleB;
    platform::Weak<Enchanting> Skill1;
    platform::Weak<Enchanting> Skill2;
    // Whether side A is the one hit.
    bool attackA = true;
    int attackCountA = 0;
    int attackCountB = 0;
    bool hasInit = false;

    // Once: finds the scene's element configuration when none is set and hands it to both gates.
    void TryInitial();
    // Counts a hit on the attacked side and offers it the other side's Enchanting gauge.
    void StartAttack();
    void CastSkill1();
    void CastSkill2();
    // Cleans both gates and zeroes the counters.
    void Cleanup();

private:
    AttachMonitor* Attacked() const;
    void CastSkill(const platform::Weak<Enchanting>& skill, const char* name);
};

}  // namespace game
