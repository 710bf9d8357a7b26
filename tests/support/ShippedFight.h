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
    // The monsters a side is made of: copies of the first stage's first wave, or every row of the
    // monster table in turn at that wave's level (all elements, shields and monster skills).
    enum class Lineup { FirstWave, AllRows };

    // Heroes of the shipped hero at the first stage's level against monsters of the line-up, one a
    // seat. With `unwinnable`, every combatant's hit points are raised so far that nobody falls
    // within minutes of fighting.
    void AddSides(int heroes, int monsters, bool unwinnable, Lineup lineup = Lineup::FirstWave);

    static void ResetWorld();

private:
    const ShippedFightData& data_;
    std::shared_ptr<BattleHarness> battle_;
    std::unique_ptr<FightDriver> driver_;
};

}  // namespace game::test
