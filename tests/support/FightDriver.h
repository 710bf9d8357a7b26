#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/TimerCallback.h"
#include "platform/scene/Component.h"
#include "support/BattleHarness.h"

namespace game {
class SkillVo;
class Tables;
}  // namespace game

namespace game::test {

// The shipped design tables and the monster line-up, loaded once the game's way: the tables by
// ConfigManager::Prepare and the line-up as a text asset, both through the asset service in bundle
// mode over the packaged data folder.
struct ShippedFightData {
    struct WaveMember {
        int id = 0;
        int lv = 0;
        int seat = 0;
    };

    std::shared_ptr<const Tables> tables;
    nlohmann::json lineup;

    // Loaded from the packaged data folder on the first call; throws when the data does not load.
    static const ShippedFightData& Get(const std::string& dataFolder);
    // The level the first stage (in table order) asks for.
    int FirstStageRequireLv() const;
    // The members of one team of a combat group of the line-up; throws for a group or team that
    // does not exist.
    std::vector<WaveMember> Wave(int combatId, size_t teamIndex) const;
    // The first team of the combat group of the first stage's first unit.
    std::vector<WaveMember> FirstStageFirstWave() const;
};

// A small fight on the combat model, test support standing in for the battle: a hero side and a
// monster wave built through the battle harness from design rows, every living combatant attacking
// its first living enemy on its attack interval through the timer service (after its start-of-fight
// delay), heroes casting their automatic skills every 0.1 s and monsters a random skill at their
// skill interval, both when anger and cooldown allow, until one side has fallen. A fallen
// combatant's skill caster is cleaned up; the end of the fight cleans up every skill caster.
class FightDriver {
public:
    using Combatant = BattleHarness::Combatant;

    struct Result {
        bool finished = false;
        bool heroesWon = false;
        int frames = 0;
        double simulatedSeconds = 0;
        int attacks = 0;
        int skillCasts = 0;
        int reactions = 0;
    };

    static constexpr float AutoCastInterval = 0.1f;

    explicit FightDriver(BattleHarness& battle) : battle_(battle) {}
    ~FightDriver();
    FightDriver(const FightDriver&) = delete;
    FightDriver& operator=(const FightDriver&) = delete;

    // A hero from the hero and hero-level rows, with the given skills at level 1, all cast
    // automatically.
    Combatant& AddHero(int heroId, int level, int seat, const std::vector<int>& skillIds = {1, 2});
    // The wave's monsters from the monster and monster-level rows.
    void AddWave(const std::vector<ShippedFightData::WaveMember>& wave);

    // Resets the heroes' skills, lets the buff engine show its effects in the harness's store and
    // starts every schedule.
    void Start();
    // One frame of `dt` seconds of scaled time; ends the fight when a side has fallen.
    void Frame(float dt);
    bool IsOver() const { return over_; }
    // Starts, then runs frames until the fight is over or `maxFrames` have run.
    Result Run(int maxFrames, float dt);
    Result Summary() const;

private:
    void Schedule(Combatant& combatant, bool heroSide);
    void OnAttackSchedule(Combatant& combatant, bool heroSide);
    void StartMonsterSkills(Combatant& combatant);
    void AutoCastHeroSkills();
    bool CastSkill(Combatant& combatant, bool heroSide, const std::shared_ptr<SkillVo>& skill);
    // Points the combatant at the first living enemy; false when none is left.
    bool Aim(Combatant& combatant, bool heroSide);
    void WatchDeath(Combatant& combatant);
    void End();
    int Repeat(float interval, TimerCallback action);

    BattleHarness& battle_;
    std::vector<int> timers_;
    std::vector<std::pair<platform::Weak<game::Health>, int>> deathWatches_;
    std::set<const Combatant*> fallen_;
    // Raised when a combatant falls; only then can a side have fallen, so only then does a frame look.
    bool fell_ = true;
    bool over_ = false;
    int frames_ = 0;
    double seconds_ = 0;
    int attacks_ = 0;
    int skillCasts_ = 0;
};

}  // namespace game::test
