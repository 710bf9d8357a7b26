/*
 * Runs a scripted fight on timers and reports how it went. Start registers repeating timers for
 * attacks and skills, Frame moves the clock, the timers and the tweens, and health callbacks raise
 * a flag that Frame reads to see whether a side has fallen. Ending the fight cancels the timers
 * and cleans up the skill casters, and Summary reads the counters at any point. Combatants must be
 * added before Start, which schedules just those present. The data part loads the shipped tables
 * and line-up once and turns a combat id into wave members.
 */
#include "support/FightDriver.h"

#include <stdexcept>
#include <string>

#include "combat/Health.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffManager.h"
#include "combat/records/SkillVo.h"
#include "combat/skill/SkillManager.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/TimerManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/tween/TweenEngine.h"
#include "support/RecordingPassives.h"
#include "support/TestActor.h"

namespace game::test {

namespace {

// Upper bound on the frames one load may take, so a task that never completes ends in an exception
// instead of a hang.
constexpr int LoadFrames = 1000;

// Pumps the main loop until the task is done or the frame limit is reached. IsDone is checked
// before Result because the loop can also return at the limit.
template <typename T>
T RunToEnd(platform::Task<T> task, const char* what) {
    platform::MainLoop::RunUntilDone(task, LoadFrames);
    if (!task.IsDone()) throw std::runtime_error(std::string(what) + " did not finish");
    return task.Result();
}

// Bundle mode is switched on before both managers are reset, so the load runs on new instances
// that see the flag. The tables come first, then the line-up text, which is parsed as JSON.
ShippedFightData LoadShippedFightData(const std::string& dataFolder) {
    platform::Settings::Load(dataFolder);
    const bool bundleMode = AssetManager::useAssetBundle();
    AssetManager::useAssetBundle() = true;
    AssetManager::ResetInstance();
    ConfigManager::ResetInstance();
    ShippedFightData data;
    RunToEnd(ConfigManager::Instance().Prepare(), "Prepare");
    // Sharing the pointer keeps these tables alive for the cached data even after a test installs
    // others in the config manager.
    data.tables = ConfigManager::Instance().tables;
    auto lineup =
        RunToEnd(AssetManager::Instance().GetAsset<platform::TextAsset>(ResConsts::CombatMonsterConfigJson),
                 "the line-up");
    if (!lineup) throw std::runtime_error("the line-up did not load");
    data.lineup = nlohmann::json::parse(lineup->text);
    // Puts back the mode the caller had and drops the asset manager used for this load, so later
    // users start with a new one.
    AssetManager::useAssetBundle() = bundleMode;
    AssetManager::ResetInstance();
    return data;
}

}  // namespace

// The static is built by the first call, so the folder given in later calls is ignored. If loading
// throws, the static stays unset and the next call loads again.
const ShippedFightData& ShippedFightData::Get(const std::string& dataFolder) {
    static const ShippedFightData data = LoadShippedFightData(dataFolder);
    return data;
}

int ShippedFightData::FirstStageRequireLv() const {
    return tables->TbStage().DataList().at(0)->RequireLv;
}

// Takes the first unit row, in table order, that belongs to the first stage, and asks for team
// index 0 of its combat group.
std::vector<ShippedFightData::WaveMember> ShippedFightData::FirstStageFirstWave() const {
    const int stageId = tables->TbStage().DataList().at(0)->Id;
    for (const auto& unit : tables->TbStageUnit().DataList())
        if (unit->StageId == stageId) return Wave(unit->CombatId, 0);
    throw std::runtime_error("the first stage has no unit");
}

// Two lookups: the combat id finds a group, and the group's teamIds entry at teamIndex names the
// team. With teamIds [7, 9], index 1 gives team 9. A missing key or an index past the end throws
// from the JSON library's at().
std::vector<ShippedFightData::WaveMember> ShippedFightData::Wave(int combatId, size_t teamIndex) const {
    for (const auto& group : lineup.at("monsterCombatGroups")) {
        if (group.at("combatId").get<int>() != combatId) continue;
        const int teamId = group.at("teamIds").at(teamIndex).get<int>();
        for (const auto& team : lineup.at("monsterSpawnTeams")) {
            if (team.at("teamId").get<int>() != teamId) continue;
            std::vector<WaveMember> wave;
            for (const auto& member : team.at("monsters"))
                wave.push_back(
                    {member.at("id").get<int>(), member.at("lv").get<int>(), member.at("seat").get<int>()});
            return wave;
        }
        throw std::runtime_error("no team " + std::to_string(teamId) + " in the line-up");
    }
    throw std::runtime_error("no combat group " + std::to_string(combatId) + " in the line-up");
}

// The health callbacks and timers capture this driver, so they must go before it does. A health
// object already destroyed is skipped through its weak handle, and a timer service that no longer
// exists is not created again just to remove timers.
FightDriver::~FightDriver() {
    for (auto& [health, token] : deathWatches_)
        if (auto* watched = health.Get()) watched->OnHealthUpdated.Remove(token);
    if (!TimerManager::HasInstance()) return;
    for (int timer : timers_) TimerManager::Instance().RemoveTimer(timer);
}

FightDriver::Combatant& FightDriver::AddHero(int heroId, int level, int seat,
                                             const std::vector<int>& skillIds) {
    const auto& tables = *ConfigManager::Instance().tables;
    const auto& hero = tables.TbHero().Get(heroId);
    Combatant& combatant = battle_.AddHero(tables.TbHeroLevel().Get(heroId, level), seat,
                                           static_cast<ElementalType>(hero->ElementalType), hero->GrowFactor);
    for (int skillId : skillIds) {
        auto skill = std::make_shared<SkillVo>(skillId, 1);
        // AutoCastHeroSkills passes over skills without this flag.
        skill->AutoCast = true;
        combatant.record->SkillVos.push_back(skill);
    }
    return combatant;
}

void FightDriver::AddWave(const std::vector<ShippedFightData::WaveMember>& wave) {
    const auto& tables = *ConfigManager::Instance().tables;
    for (const auto& member : wave) {
        const auto& monster = tables.TbMonster().Get(member.id);
        // The level row is keyed by the monster row's LevelId and the member's level, not by the
        // monster's own id.
        battle_.AddMonster(monster, tables.TbMonsterLevel().Get(monster->LevelId, member.lv), member.seat);
    }
}

// The timers hold references to the combatants, so these must stay in place until the fight ends
// or the driver is destroyed. A combatant added later gets no schedule and no death watch.
void FightDriver::Start() {
    battle_.combating = true;
    BuffManager::Instance().SetFxStore(battle_.buffFx);
    for (Combatant& hero : battle_.left) {
        for (const auto& skill : hero.record->SkillVos) skill->Reset();
        Schedule(hero, true);
    }
    for (Combatant& monster : battle_.right) {
        Schedule(monster, false);
        StartMonsterSkills(monster);
    }
    timers_.push_back(Repeat(AutoCastInterval, [this] { AutoCastHeroSkills(); }));
}

// The attack interval is read once here, so a change to it during the fight does not alter the
// timer's period.
void FightDriver::Schedule(Combatant& combatant, bool heroSide) {
    WatchDeath(combatant);
    combatant.unit->ResetCombatDelay();
    timers_.push_back(Repeat(combatant.record->AttackInterval(),
                             [this, &combatant, heroSide] { OnAttackSchedule(combatant, heroSide); }));
}

// The first schedule waits the start-of-fight delay once; the following ones attack.
void FightDriver::OnAttackSchedule(Combatant& combatant, bool heroSide) {
    Unit& unit = *combatant.unit;
    if (over_ || combatant.health->IsDead()) return;
    if (!unit.IsCombatDelayCompleted) {
        // The delay is still running, so this firing is lost. With an interval of 2 s and a delay
        // of 3 s, the first firing starts the delay, the one 2 s later returns here and the one 4
        // s later can attack.
        if (unit.IsCombatDelayWorking) return;
        unit.IsCombatDelayWorking = true;
        // The one-shot timer's id is kept too, because its callback refers to the unit and must be
        // cancelled with the rest.
        timers_.push_back(TimerManager::Instance().Once(combatant.record->AvatarBaseVo->CombatDelay,
                                                        [&unit] { unit.CompleteCombatDelay(); }));
        return;
    }
    // A frozen or dizzy unit misses this attack and does not make it up later. Aim comes last, so
    // its targets are left alone in that case.
    if (unit.IsFreezing || unit.IsDizzying || !Aim(combatant, heroSide)) return;
    unit.CastAttack(nullptr);
    ++attacks_;
}

// No timer is made for a monster without skills or with an interval of zero or less. Unlike the
// hero casts, these do not wait here for the start-of-fight delay.
void FightDriver::StartMonsterSkills(Combatant& monster) {
    const auto& skills = monster.record->SkillVos;
    if (monster.record->SkillUseInterval <= 0 || skills.empty()) return;
    timers_.push_back(Repeat(monster.record->SkillUseInterval, [this, &monster] {
        if (over_ || monster.health->IsDead()) return;
        const auto& choice = monster.record->SkillVos;
        CastSkill(monster, false, choice[platform::Random::Range(0, static_cast<int>(choice.size()))]);
    }));
}

void FightDriver::AutoCastHeroSkills() {
    if (over_) return;
    for (Combatant& hero : battle_.left) {
        if (hero.health->IsDead() || !hero.unit->IsCombatDelayCompleted) continue;
        // The check is made just before each cast, so a second skill is judged on the state the
        // first one left.
        for (const auto& skill : hero.record->SkillVos)
            if (skill->AutoCast && hero.actor->CheckCastSkill(skill)) CastSkill(hero, true, skill);
    }
}

// The result of Aim is ignored: with no enemy left, the actor is still asked, with an empty target
// list. Only casts the actor accepts are counted.
bool FightDriver::CastSkill(Combatant& combatant, bool heroSide, const std::shared_ptr<SkillVo>& skill) {
    Aim(combatant, heroSide);
    if (!combatant.actor->CastSkill(skill)) return false;
    ++skillCasts_;
    return true;
}

bool FightDriver::Aim(Combatant& combatant, bool heroSide) {
    AvatarUnitBase* enemy = battle_.FirstAlive(!heroSide);
    auto& targets = combatant.unit->CombatTargetAssigner->Targets;
    // Cleared before the enemy is tested, so a combatant with nobody left to fight keeps no old
    // target.
    targets.clear();
    if (!enemy) return false;
    targets.push_back(enemy);
    return true;
}

// The actor's clean-up at death: the fallen combatant's skill caster ends its casts.
void FightDriver::WatchDeath(Combatant& combatant) {
    // Runs on every health update, and more can follow the death; the set insertion lets the
    // clean-up run once per combatant. The fight is not ended here, since the update may come from
    // inside a timer callback and End removes timers.
    const int token = combatant.health->OnHealthUpdated.Add([this, &combatant](float) {
        if (!combatant.health->IsDead()) return;
        fell_ = true;
        if (!fallen_.insert(&combatant).second) return;
        combatant.actor->skillManager->Cleanup();
    });
    deathWatches_.emplace_back(platform::Weak<game::Health>(combatant.health), token);
}

// The clock moves first, so the timers and tweens of this frame work with the new delta. The end
// test comes after both and sees the deaths they caused.
void FightDriver::Frame(float dt) {
    platform::Time::BeginFrame(dt);
    TimerManager::Instance().Update();
    platform::TweenEngine::Update(platform::Time::DeltaTime(), platform::Time::UnscaledDeltaTime());
    ++frames_;
    seconds_ += dt;
    // Reads and clears the flag in one step. It starts raised, so the first frame also ends a
    // fight in which one side is empty.
    if (over_ || !std::exchange(fell_, false)) return;
    if (!battle_.AnyAlive(true) || !battle_.AnyAlive(false)) End();
}

// Survivors are cleaned up as well as the fallen. The death watches stay until the destructor
// removes them.
void FightDriver::End() {
    over_ = true;
    battle_.combating = false;
    for (int timer : timers_) TimerManager::Instance().RemoveTimer(timer);
    timers_.clear();
    for (auto* side : {&battle_.left, &battle_.right})
        for (Combatant& combatant : *side) combatant.actor->skillManager->Cleanup();
}

// The limit is compared with the total frame count, not with the frames of this call. At 0.05 s a
// frame, a limit of 1200 allows up to 60 simulated seconds.
FightDriver::Result FightDriver::Run(int maxFrames, float dt) {
    Start();
    while (!over_ && frames_ < maxFrames) Frame(dt);
    return Summary();
}

FightDriver::Result FightDriver::Summary() const {
    Result result;
    result.finished = over_;
    // An unfinished fight, or one in which both sides fell, does not count as a win.
    result.heroesWon =
        over_ && battle_.GetRightAliveAvatarUnits().empty() && !battle_.GetLeftAliveAvatarUnits().empty();
    result.frames = frames_;
    result.simulatedSeconds = seconds_;
    result.attacks = attacks_;
    result.skillCasts = skillCasts_;
    for (auto* side : {&battle_.left, &battle_.right})
        for (const Combatant& combatant : *side)
            result.reactions += static_cast<int>(combatant.passives->reactions.size());
    return result;
}

// The caller must store the returned id in timers_, or the timer would outlive the fight.
int FightDriver::Repeat(float interval, TimerCallback action) {
    return TimerManager::Instance().AddTimer(interval, std::move(action));
}

}  // namespace game::test
