#pragma once
#include <memory>

#include "support/FightDriver.h"

namespace game::test {

// One fight of the fight driver on the shipped data in a world of its own: the scene, the timer
// service, the buff engine and the clock reset, the shipped tables set, the shared random source
// seeded and the battle harness installed; all taken down again when it goes. Benchmarks and the
// allocation test build their fights this way.
class ShippedFight {
public:
    ShippedFight(const ShippedFightData& data, int seed);
    ~ShippedFight();
    ShippedFight(const ShippedFight&) = delete;
    ShippedFight& operator=(const ShippedFight&) = delete;

    BattleHarness& battle() { return *battle_; }
    FightDriver& driver() { return *driver_; }
    // Heroes of the shipped hero at the first stage's level against copies of the first stage's first
    // wave, one a seat. With `unwinnable`, every combatant's hit points are raised so far that nobody
    // falls within minutes of fighting.
    void AddSides(int heroes, int monsters, bool unwinnable);

    static void ResetWorld();

private:
    const ShippedFightData& data_;
    std::shared_ptr<BattleHarness> battle_;
    std::unique_ptr<FightDriver> driver_;
};

}  // namespace game::test
