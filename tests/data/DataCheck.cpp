/*
 * Checks the design tables and the monster line-up for rows and references the game cannot do
 * without, and returns every problem as a line of text instead of stopping at the first. Run
 * clears the old results, indexes the line-up into teams_ and combats_, then walks the tables
 * group by group. The checks add to the shared problems_ list through Problem, which names a row,
 * or Missing, which names a table. Stage, abyss and line-up checks read the two indexes, so
 * ReadLineup has to come before them.
 */
#include "data/DataCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>

#include "config/Consts.h"
#include "config/GameConfig.h"

namespace game::test {
namespace {

constexpr std::string_view kLineupFile = "CombatMonsterConfig.json";
// The buff that the superconductivity reaction leaves (buff id, level 1).
constexpr int kSuperConductivityBuffId = 50;
constexpr int kEquipTypeCount = 8;
// The allowed codes have gaps, so they are looked up in a list rather than tested as a range. The
// same goes for the intensities and buff targets below.
constexpr std::array<int, 5> kAttachTypes{0, 1, 2, 3, 8};
constexpr std::array<int, 3> kAttachIntensities{1, 2, 4};
constexpr std::array<int, 6> kBuffTargets{10, 11, 12, 20, 21, 22};
// Names are compared exactly, including case, with class_name in the passive table.
constexpr std::array<std::string_view, 8> kPassiveClasses{
    "PassiveBase",          "AttackDamageAmplify", "AttackWhenDamagedAmplify", "DefeatAmplify",
    "HealthSatisfyAmplify", "ReactionAmplify",     "StampDamageAmplify",       "ShieldAmplify"};
constexpr int kAttackDamage = 100;
constexpr int kDamage = 101;
constexpr int kShieldFactor = 28;
// The two effect types that repeat. Both need an interval, which CheckBuffAffect and CheckBuffs
// verify.
constexpr int kHot = 2;
constexpr int kDot = 3;

template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Both ends count, so seven codes are valid.
bool IsElement(int element) {
    return element >= 0 && element <= 6;
}

// Writes a two-part key as it is passed to Get, so KeyText(1, 20) gives "(1, 20)" and a message
// shows which number is which.
std::string KeyText(int first, int second) {
    return "(" + std::to_string(first) + ", " + std::to_string(second) + ")";
}

// Calls f(row index, row) for every row of a table in file order.
template <typename Table, typename F>
void EachRow(const Table& table, F f) {
    // Indexes start at 0, so "[0]" in a message is the first row of the file.
    const auto& rows = table.DataList();
    for (size_t i = 0; i < rows.size(); ++i) f(i, *rows[i]);
}

// An integer member of a line-up object, or nothing when it is absent or not an integer.
std::optional<int> IntMember(const nlohmann::json& object, const char* key) {
    // The order of the tests matters: contains comes before the const operator[], whose result is
    // undefined for an absent key. A number written as 3.0 is not an integer to the JSON library
    // and gives nothing, just like a string or null.
    if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer()) return std::nullopt;
    return object[key].get<int>();
}

}  // namespace

DataCheck::DataCheck(const Tables& tables, const nlohmann::json& lineup) : tables_(tables), lineup_(lineup) {}

// The order is part of the contract. ReadLineup fills the indexes that CheckStages, CheckAbyss and
// CheckLineup use, and CheckLineup must follow the other two because it can add entries to
// combats_. The caller gets a copy, so a later run does not change an earlier result.
std::vector<std::string> DataCheck::Run() {
    problems_.clear();
    ReadLineup();
    CheckPinnedRows();
    CheckHeroAndMonsters();
    CheckSkills();
    CheckBuffs();
    CheckPassives();
    CheckStages();
    CheckAbyss();
    CheckLineup();
    CheckLoots();
    CheckRewardUsers();
    CheckEquipment();
    return problems_;
}

// Gives lines such as "name.json[3]: text", for a fault that can be pinned to one existing row.
void DataCheck::Problem(std::string_view file, size_t row, const std::string& what) {
    problems_.push_back(std::string(file) + "[" + std::to_string(row) + "]: " + what);
}

// For rows that are absent, which have no index to point to; the line carries only the file name.
void DataCheck::Missing(std::string_view file, const std::string& what) {
    problems_.push_back(std::string(file) + ": " + what);
}

// Reads the teams and combats of the line-up the way the battle looks them up (first of an id wins);
// a later repeat of an id is unreachable and reported.
void DataCheck::ReadLineup() {
    teams_.clear();
    combats_.clear();
    // An absent key gives an empty array, so the loop does nothing and the stage and abyss checks
    // then report each combat they cannot find. The reference keeps the returned temporary alive
    // for the whole method.
    const auto& teams = lineup_.value("monsterSpawnTeams", nlohmann::json::array());
    for (size_t i = 0; i < teams.size(); ++i) {
        auto id = IntMember(teams[i], "teamId");
        // An id is only found on an object, so the tests after it can look up members without
        // checking the type again.
        if (!id || !teams[i].contains("monsters") || !teams[i]["monsters"].is_array()) {
            Problem(std::string(kLineupFile) + " monsterSpawnTeams", i,
                    "needs an integer teamId and a monsters array");
            continue;
        }
        // The row index is stored with the team so that CheckLineup can still name the row after
        // the teams are keyed by id.
        Team team{i, {}};
        for (const auto& monster : teams[i]["monsters"]) {
            auto mid = IntMember(monster, "id");
            auto lv = IntMember(monster, "lv");
            auto seat = IntMember(monster, "seat");
            // Only this monster is left out; the rest of the team is still read and checked.
            if (!mid || !lv || !seat) {
                Problem(std::string(kLineupFile) + " monsterSpawnTeams", i,
                        "a monster needs integer id, lv and seat");
                continue;
            }
            // Reported, but the monster stays in the team, so CheckLineup still verifies its id
            // and level. Seats run from 0 to MonsterSeatCount - 1.
            if (*seat < 0 || *seat >= MonsterSeatCount)
                Problem(std::string(kLineupFile) + " monsterSpawnTeams", i,
                        "seat " + std::to_string(*seat) + " is outside the " +
                            std::to_string(MonsterSeatCount) + " monster seats");
            team.monsters.emplace_back(*mid, *lv);
        }
        // emplace changes nothing when the id is taken, so the first team stays and the returned
        // flag tells that this one repeats.
        if (!teams_.emplace(*id, std::move(team)).second)
            Problem(std::string(kLineupFile) + " monsterSpawnTeams", i,
                    "teamId " + std::to_string(*id) + " repeats");
    }
    const auto& combats = lineup_.value("monsterCombatGroups", nlohmann::json::array());
    for (size_t i = 0; i < combats.size(); ++i) {
        auto id = IntMember(combats[i], "combatId");
        // hasBoss has to be present as an integer, but its value is not kept.
        if (!id || !IntMember(combats[i], "hasBoss") || !combats[i].contains("teamIds") ||
            !combats[i]["teamIds"].is_array()) {
            Problem(std::string(kLineupFile) + " monsterCombatGroups", i,
                    "needs integer combatId and hasBoss and a teamIds array");
            continue;
        }
        std::vector<int> teamIds;
        for (const auto& teamId : combats[i]["teamIds"]) {
            // Entries that are not integers are passed over. If none remain, the group is stored
            // with an empty list, which CheckLineup reports as "no team".
            if (teamId.is_number_integer()) teamIds.push_back(teamId.get<int>());
        }
        if (!combats_.emplace(*id, std::move(teamIds)).second)
            Problem(std::string(kLineupFile) + " monsterCombatGroups", i,
                    "combatId " + std::to_string(*id) + " repeats");
    }
}

// Covers rows that are needed by a fixed id or in a minimum number, whether or not another table
// refers to them. Walking the existing rows could not find these gaps, so each wanted key is
// looked up or the candidates are counted.
void DataCheck::CheckPinnedRows() {
    if (!tables_.TbHero().GetOrDefault(1)) Missing(TbHero::Info.file, "no row 1 (the player's hero)");
    for (int lv = 1; lv <= GameConfig::LvMax; ++lv) {
        // The row is tested for null before its experience is read. Level 1 is exempt from the
        // experience rule, so (1, 1) may hold 0 while (1, 2) may not.
        auto row = tables_.TbHeroLevel().Get(1, lv);
        if (!row)
            Missing(TbHeroLevel::Info.file, "no row " + KeyText(1, lv) + " (levels 1 to the level cap)");
        else if (lv > 1 && row->Exp <= 0)
            Missing(TbHeroLevel::Info.file, "row " + KeyText(1, lv) + " needs experience above 0");
    }
    for (int sid : {1, 2}) {  // a new player's skills, at level 1
        auto skill = tables_.TbSkill().GetOrDefault(sid);
        // A skill that exists with another type is reported just like an absent one.
        if (!skill || skill->Type != 1)
            Missing(TbSkill::Info.file, "no hero skill (type 1) " + std::to_string(sid));
        if (!tables_.TbSkillLevel().Get(sid, 1))
            Missing(TbSkillLevel::Info.file, "no row " + KeyText(sid, 1));
    }
    for (int bid : {1, kSuperConductivityBuffId}) {
        if (!tables_.TbBuff().Get(bid, 1)) Missing(TbBuff::Info.file, "no row " + KeyText(bid, 1));
    }
    if (!tables_.TbProp().GetOrDefault(Consts::AbyssTicketPropId))
        Missing(TbProp::Info.file, "no row " + std::to_string(Consts::AbyssTicketPropId) + " (abyss ticket)");
    if (!tables_.TbLoot().GetOrDefault(Consts::StatsAddLootId))
        Missing(TbLoot::Info.file, "no row " + std::to_string(Consts::StatsAddLootId) + " (wallet offer)");
    for (int tid : {Consts::Task_1, Consts::Task_2, Consts::Task_3, Consts::Task_4, Consts::Task_5,
                    Consts::Task_6, Consts::Task_7, Consts::Task_8, Consts::Task_9}) {
        if (!tables_.TbTask().GetOrDefault(tid)) Missing(TbTask::Info.file, "no row " + std::to_string(tid));
    }
    // Field types count from 0 but levels from 1, so the first key is (0, 1) and the last is
    // (MineFieldCount - 1, MineFieldLvMax).
    for (int type = 0; type < Consts::MineFieldCount; ++type) {
        for (int lv = 1; lv <= Consts::MineFieldLvMax; ++lv) {
            if (!tables_.TbMineField().Get(type, lv))
                Missing(TbMineField::Info.file, "no row " + KeyText(type, lv));
        }
    }
    const auto& bonuses = tables_.TbBonus().DataList();
    // Rows that open above level 1 are not counted, since a new player could not draw them. There
    // must be at least one row for each day of the week.
    auto daily =
        std::count_if(bonuses.begin(), bonuses.end(), [](auto& b) { return b->Type == 1 && b->Lv <= 1; });
    if (daily < Consts::DaysOfWeek)
        Missing(TbBonus::Info.file,
                "fewer than " + std::to_string(Consts::DaysOfWeek) + " daily rows (type 1) from level 1");
    if (std::none_of(bonuses.begin(), bonuses.end(), [](auto& b) { return b->Type == 2 && b->Lv <= 1; }))
        Missing(TbBonus::Info.file, "no offline row (type 2) from level 1");
    for (int color = 0; color < Consts::ColorCount; ++color) {
        if (!HasRandomEquip(color))
            Missing(TbEquip::Info.file, "no row of colour " + std::to_string(color) + " with category 0");
    }
    const auto& skills = tables_.TbSkill().DataList();
    // Counts the candidates instead of looking for ids: any two rows of type 2 will do.
    if (std::count_if(skills.begin(), skills.end(), [](auto& s) { return s->Type == 2; }) < 2)
        Missing(TbSkill::Info.file, "fewer than 2 abyss skill runes (type 2)");
    const auto& passives = tables_.TbPassiveSkill().DataList();
    if (std::count_if(passives.begin(), passives.end(), [](auto& p) { return p->Type == 2; }) <
        Consts::SelectRuneCount)
        Missing(TbPassiveSkill::Info.file,
                "fewer than " + std::to_string(Consts::SelectRuneCount) + " abyss passive runes (type 2)");
    if (std::none_of(passives.begin(), passives.end(), [](auto& p) { return p->GenerateFactor > 0; }))
        Missing(TbPassiveSkill::Info.file, "no row that equipment can roll (generate_factor above 0)");
    const auto& buffs = tables_.TbBuff().DataList();
    if (std::none_of(buffs.begin(), buffs.end(), [](auto& b) { return b->Category == 0; }))
        Missing(TbBuff::Info.file, "no row that the buff pick can offer (category 0)");
    const auto& stages = tables_.TbStage().DataList();
    // The first stage is the first row in the file, not the lowest id. The empty test has to come
    // first because front() on an empty list is undefined.
    if (stages.empty() || stages.front()->RequireLv > 1 || stages.front()->UnitCount < 1)
        Missing(TbStage::Info.file, "the first stage must be open to a new player");
    if (!tables_.TbAbyss().GetOrDefault(1)) Missing(TbAbyss::Info.file, "no floor 1");
}

void DataCheck::CheckHeroAndMonsters() {
    EachRow(tables_.TbHero(), [&](size_t i, const Hero& hero) {
        if (!IsElement(hero.ElementalType)) Problem(TbHero::Info.file, i, "elemental_type outside 0 to 6");
    });
    EachRow(tables_.TbHeroLevel(), [&](size_t i, const HeroLevel& row) {
        // The reverse of the pinned rows: each level row must belong to a hero that exists.
        if (!tables_.TbHero().GetOrDefault(row.Id))
            Problem(TbHeroLevel::Info.file, i, "hero " + std::to_string(row.Id) + " has no row");
        if (row.AttackFrequency <= 0) Problem(TbHeroLevel::Info.file, i, "attack_frequency must be above 0");
    });
    EachRow(tables_.TbMonster(), [&](size_t i, const Monster& monster) {
        if (!IsElement(monster.ElementalType))
            Problem(TbMonster::Info.file, i, "elemental_type outside 0 to 6");
        // The pair's Type holds the skill id and its Value the level, so {7, 2} needs skill 7 and
        // level row (7, 2). The level is looked up only when the skill exists, which gives one
        // message for each cause.
        for (const auto& skill : monster.SkillIds) {
            if (!tables_.TbSkill().GetOrDefault(skill->Type))
                Problem(TbMonster::Info.file, i,
                        "skill " + std::to_string(skill->Type) + " has no row in tbskill");
            else if (!tables_.TbSkillLevel().Get(skill->Type, skill->Value))
                Problem(TbMonster::Info.file, i,
                        "skill level " + KeyText(skill->Type, skill->Value) + " has no row in tbskilllevel");
        }
    });
    EachRow(tables_.TbMonsterLevel(), [&](size_t i, const MonsterLevel& row) {
        if (row.AttackFrequency <= 0)
            Problem(TbMonsterLevel::Info.file, i, "attack_frequency must be above 0");
    });
}

// Checks the link between skills and levels from both sides: a skill needs a row for each level up
// to its maximum, and a level row needs its skill.
void DataCheck::CheckSkills() {
    EachRow(tables_.TbSkill(), [&](size_t i, const Skill& skill) {
        std::string_view file = TbSkill::Info.file;
        if (!Contains(kAttachTypes, skill.AttachType)) Problem(file, i, "attach_type is not a gate channel");
        if (!Contains(kAttachIntensities, skill.AttachIntensity))
            Problem(file, i, "attach_intensity is not 1, 2 or 4");
        if (!IsElement(skill.ElementalType)) Problem(file, i, "elemental_type outside 0 to 6");
        // With LvMax 3 the rows (id, 1), (id, 2) and (id, 3) must exist; a gap in the middle is
        // reported by its own key.
        for (int lv = 1; lv <= skill.LvMax; ++lv) {
            if (!tables_.TbSkillLevel().Get(skill.Id, lv))
                Problem(file, i, "level " + KeyText(skill.Id, lv) + " has no row in tbskilllevel");
        }
    });
    EachRow(tables_.TbSkillLevel(), [&](size_t i, const SkillLevel& level) {
        std::string_view file = TbSkillLevel::Info.file;
        if (!tables_.TbSkill().GetOrDefault(level.Id))
            Problem(file, i, "skill " + std::to_string(level.Id) + " has no row");
        if (level.Cd <= 0) Problem(file, i, "cd must be above 0");
        if (level.ImpactCount < 1) Problem(file, i, "impact_count must be at least 1");
        for (int buff : level.BuffIds) {
            // Buffs are looked up at level 1 whatever the skill's level is, unlike the passives
            // below.
            if (!tables_.TbBuff().Get(buff, 1))
                Problem(file, i, "buff " + KeyText(buff, 1) + " has no row in tbbuff");
        }
        for (int passive : level.PassiveIds) {
            if (!tables_.TbPassiveSkill().GetOrDefault(passive))
                Problem(file, i, "passive " + std::to_string(passive) + " has no row in tbpassiveskill");
            else if (!tables_.TbPassiveSkillLevel().Get(passive, level.Lv))
                Problem(file, i,
                        "passive level " + KeyText(passive, level.Lv) + " has no row in tbpassiveskilllevel");
        }
    });
}

// Used for the effects inside a buff and for the rows of the effect table. The caller passes file
// and row, so the message points to where the effect was read. The tests are independent, and one
// effect can give several lines.
void DataCheck::CheckBuffAffect(std::string_view file, size_t row, const BuffAffect& affect) {
    std::string effect = "effect " + std::to_string(affect.Id) + ": ";
    if (affect.Type < 0 || affect.Type > 3) Problem(file, row, effect + "type outside 0 to 3");
    if (!Contains(kBuffTargets, affect.Target)) Problem(file, row, effect + "target is not a side code");
    // Types and parameters belong together by position, so each type needs a parameter. Extra
    // parameters are accepted.
    if (affect.BuffParams.size() < affect.BuffTypes.size())
        Problem(file, row, effect + "fewer buff_params than buff_types");
    if ((affect.Type == kHot || affect.Type == kDot) && affect.Interval <= 0)
        Problem(file, row, effect + "a repeating effect needs an interval above 0");
}

void DataCheck::CheckBuffs() {
    EachRow(tables_.TbBuff(), [&](size_t i, const Buff& buff) {
        for (const auto& affect : buff.BuffAffects) {
            CheckBuffAffect(TbBuff::Info.file, i, *affect);
            bool repeats = affect->Type == kHot || affect->Type == kDot;
            // An interval of 0 or less was already reported by CheckBuffAffect and is left out
            // here. A duration of 3 with an interval of 5 is reported; 5 with 5 is not.
            if (repeats && affect->Interval > 0 && buff.Duration < affect->Interval)
                Problem(TbBuff::Info.file, i,
                        "effect " + std::to_string(affect->Id) +
                            " repeats without end: duration shorter than one interval");
        }
    });
    EachRow(tables_.TbBuffAffect(),
            [&](size_t i, const BuffAffect& affect) { CheckBuffAffect(TbBuffAffect::Info.file, i, affect); });
}

// Each passive kind has fields it depends on, and these are tested by class name. A row whose
// class name is unknown gets that message and still has its levels checked.
void DataCheck::CheckPassives() {
    EachRow(tables_.TbPassiveSkill(), [&](size_t i, const PassiveSkill& passive) {
        std::string_view file = TbPassiveSkill::Info.file;
        if (!Contains(kPassiveClasses, passive.ClassName))
            Problem(file, i, "class_name \"" + passive.ClassName + "\" is no passive kind");
        if (passive.ClassName == "AttackDamageAmplify" && passive.AffectAttrType != kAttackDamage)
            Problem(file, i, "AttackDamageAmplify acts only with affect_attr_type 100");
        // One message stands for either condition: the wrong attribute or an empty element list.
        if (passive.ClassName == "StampDamageAmplify" &&
            (passive.AffectAttrType != kDamage || passive.ContextElementalTypes.empty()))
            Problem(file, i, "StampDamageAmplify needs affect_attr_type 101 and its elements");
        if (passive.ClassName == "ShieldAmplify" &&
            (passive.AffectAttrType != kShieldFactor || passive.ShieldId <= 0))
            Problem(file, i, "ShieldAmplify needs affect_attr_type 28 and a shield id above 0");
        if (passive.ClassName == "ReactionAmplify" && passive.ContextReactionTypes.empty())
            Problem(file, i, "ReactionAmplify needs the reactions it answers");
        // Equipment rolls start at level 1 and refining raises the level to the highest phase.
        int lvNeeded =
            passive.GenerateFactor > 0 ? std::max(passive.LvMax, Consts::EquipPhaseMax) : passive.LvMax;
        for (int lv = 1; lv <= lvNeeded; ++lv) {
            auto level = tables_.TbPassiveSkillLevel().Get(passive.Id, lv);
            if (!level)
                Problem(file, i, "level " + KeyText(passive.Id, lv) + " has no row in tbpassiveskilllevel");
            else if (passive.ClassName == "HealthSatisfyAmplify" &&
                     (level->ParamValue <= 0 || level->ParamValue > 1))
                Problem(file, i,
                        "level " + KeyText(passive.Id, lv) + " needs a health ratio param_value in (0, 1]");
        }
    });
    EachRow(tables_.TbPassiveSkillLevel(), [&](size_t i, const PassiveSkillLevel& level) {
        if (!tables_.TbPassiveSkill().GetOrDefault(level.Id))
            Problem(TbPassiveSkillLevel::Info.file, i, "passive " + std::to_string(level.Id) + " has no row");
    });
}

// Looks only in combats_, so it gives a true answer only after ReadLineup. `field` is the column
// name as it should read in the message.
void DataCheck::CheckCombat(std::string_view file, size_t row, std::string_view field, int combatId) {
    if (!combats_.count(combatId))
        Problem(
            file, row,
            std::string(field) + " " + std::to_string(combatId) + " is not in " + std::string(kLineupFile));
}

void DataCheck::CheckLoot(std::string_view file, size_t row, std::string_view field, int lootId,
                          bool required) {
    // In an optional column, 0 or a negative id stands for no loot and passes. In a required
    // column it is looked up like any other: loot_id 0 gives "loot_id 0 has no row in tbloot"
    // unless such a row exists.
    if (lootId <= 0 && !required) return;
    if (!tables_.TbLoot().GetOrDefault(lootId))
        Problem(file, row, std::string(field) + " " + std::to_string(lootId) + " has no row in tbloot");
}

void DataCheck::CheckStages() {
    EachRow(tables_.TbStage(), [&](size_t i, const Stage& stage) {
        if (stage.Scene.empty()) Problem(TbStage::Info.file, i, "scene is empty");
        for (int unit = 1; unit <= stage.UnitCount; ++unit) {
            // The unit comes first in this key and the stage second. The abyss table has it the
            // other way round, floor before wave, so the arguments must not be copied from one to
            // the other.
            if (!tables_.TbStageUnit().Get(unit, stage.Id))
                Problem(TbStage::Info.file, i,
                        "unit " + KeyText(unit, stage.Id) + " has no row in tbstageunit");
        }
    });
    EachRow(tables_.TbStageUnit(), [&](size_t i, const StageUnit& unit) {
        std::string_view file = TbStageUnit::Info.file;
        if (!tables_.TbStage().GetOrDefault(unit.StageId))
            Problem(file, i, "stage " + std::to_string(unit.StageId) + " has no row");
        CheckCombat(file, i, "combat_id", unit.CombatId);
        CheckCombat(file, i, "hard_combat_id", unit.HardCombatId);
        CheckLoot(file, i, "loot_id", unit.LootId, true);  // the win screen shows it
        CheckLoot(file, i, "hard_loot_id", unit.HardLootId, true);
        // The bonus loots are optional, so 0 in these two columns is silent.
        CheckLoot(file, i, "bonus_loot_id", unit.BonusLootId, false);
        CheckLoot(file, i, "hard_bonus_loot_id", unit.HardBonusLootId, false);
    });
}

void DataCheck::CheckAbyss() {
    EachRow(tables_.TbAbyss(), [&](size_t i, const Abyss& floor) {
        std::string_view file = TbAbyss::Info.file;
        // Row 0 must hold floor 1, row 1 floor 2 and so on. After a gap, every later row that is
        // out of step is reported.
        if (floor.Id != static_cast<int>(i) + 1)
            Problem(file, i, "floors must run 1, 2, 3 ... in file order");
        if (floor.Scene.empty()) Problem(file, i, "scene is empty");
        if (floor.UnitCount < 1) Problem(file, i, "unit_count must be at least 1");
        for (int wave = 1; wave <= floor.UnitCount; ++wave) {
            if (!tables_.TbAbyssUnit().Get(floor.Id, wave))
                Problem(file, i, "wave " + KeyText(floor.Id, wave) + " has no row in tbabyssunit");
        }
        CheckLoot(file, i, "loot_id", floor.LootId, true);
    });
    EachRow(tables_.TbAbyssUnit(), [&](size_t i, const AbyssUnit& wave) {
        // The floor is fetched once and tested for null before its unit_count is read.
        auto floor = tables_.TbAbyss().GetOrDefault(wave.Id);
        if (!floor)
            Problem(TbAbyssUnit::Info.file, i, "floor " + std::to_string(wave.Id) + " has no row");
        else if (wave.Count < 1 || wave.Count > floor->UnitCount)
            Problem(TbAbyssUnit::Info.file, i,
                    "wave " + std::to_string(wave.Count) + " is outside its floor's unit_count");
        CheckCombat(TbAbyssUnit::Info.file, i, "combat_id", wave.CombatId);
    });
}

// Follows the line-up into the monster tables, then the combats into the teams. Only the first
// team of a repeated id is in teams_, so the monsters of a later repeat are not looked at.
void DataCheck::CheckLineup() {
    std::string teamsFile = std::string(kLineupFile) + " monsterSpawnTeams";
    for (const auto& [id, team] : teams_) {
        for (const auto& [monsterId, lv] : team.monsters) {
            auto monster = tables_.TbMonster().GetOrDefault(monsterId);
            if (!monster)
                Problem(teamsFile, team.row,
                        "monster " + std::to_string(monsterId) + " has no row in tbmonster");
            else if (!tables_.TbMonsterLevel().Get(monster->LevelId, lv))
                Problem(teamsFile, team.row,
                        "monster " + std::to_string(monsterId) + " needs level " +
                            KeyText(monster->LevelId, lv) + " in tbmonsterlevel");
            else if (tables_.TbMonsterLevel().Get(monster->LevelId, lv)->ShieldValid > 0 &&
                     monster->ShieldId <= 0)
                Problem(teamsFile, team.row,
                        "monster " + std::to_string(monsterId) + " has a shield but shield_id 0");
        }
    }
    // The groups are read again from the JSON because combats_ does not keep their row indexes.
    const auto& combats = lineup_.value("monsterCombatGroups", nlohmann::json::array());
    for (size_t i = 0; i < combats.size(); ++i) {
        auto id = IntMember(combats[i], "combatId");
        if (!id) continue;
        // operator[] adds an empty list for a group that has an id but was rejected by ReadLineup,
        // so it is also reported as "no team". From here on CheckCombat would take that id as
        // known, which is why stages and abyss are checked earlier.
        const auto& teamIds = combats_[*id];
        if (teamIds.empty()) Problem(std::string(kLineupFile) + " monsterCombatGroups", i, "no team");
        for (int teamId : teamIds) {
            if (!teams_.count(teamId))
                Problem(std::string(kLineupFile) + " monsterCombatGroups", i,
                        "team " + std::to_string(teamId) + " is missing");
        }
    }
}

// Tells whether a random draw of this colour has anything to pick from. Only category 0 counts, so
// a colour whose rows all have another category is treated as empty.
bool DataCheck::HasRandomEquip(int color) const {
    const auto& rows = tables_.TbEquip().DataList();
    return std::any_of(rows.begin(), rows.end(),
                       [&](auto& e) { return e->Color == color && e->Category == 0; });
}

// In these pairs Type is a prop id and Value a count. The two tests do not exclude each other: an
// unknown prop with a count of 0 gives two lines.
void DataCheck::CheckPairsAreProps(std::string_view file, size_t row, const RowList<game::Pair>& pairs) {
    for (const auto& pair : pairs) {
        if (!tables_.TbProp().GetOrDefault(pair->Type))
            Problem(file, row, "prop " + std::to_string(pair->Type) + " has no row in tbprop");
        if (pair->Value <= 0)
            Problem(file, row, "prop " + std::to_string(pair->Type) + " needs a count above 0");
    }
}

void DataCheck::CheckLoots() {
    EachRow(tables_.TbLoot(), [&](size_t i, const Loot& loot) {
        std::string_view file = TbLoot::Info.file;
        // Each part of a loot is checked only when its own valid flag is above 0, so leftover
        // values in a part that is switched off cause no messages.
        if (loot.WalletValid > 0) {
            // The lists are matched by position: two types with one value are reported, one type
            // with two values is not.
            if (loot.WalletValues.size() < loot.WalletTypes.size())
                Problem(file, i, "fewer wallet_values than wallet_types");
            for (int type : loot.WalletTypes) {
                if (type < 0 || type > 2)
                    Problem(file, i, "wallet type " + std::to_string(type) + " pays nothing");
            }
        }
        if (loot.EquipValid > 0) {
            for (int equip : loot.EquipIds) {
                // Ids of 0 or below are passed over; only positive ids must have a row.
                if (equip > 0 && !tables_.TbEquip().GetOrDefault(equip))
                    Problem(file, i, "equipment " + std::to_string(equip) + " has no row in tbequip");
            }
            for (int color : loot.EquipRandomColors) {
                // A colour without a category 0 row would leave the draw with no candidate.
                if (!HasRandomEquip(color))
                    Problem(file, i,
                            "no equipment of colour " + std::to_string(color) + " to draw at random");
            }
        }
        if (loot.PropValid > 0) CheckPairsAreProps(file, i, loot.Props);
    });
}

// Checks the tables that hand out rewards or sell goods. Their loot ids are all required, so 0 is
// not accepted as "no reward" here.
void DataCheck::CheckRewardUsers() {
    EachRow(tables_.TbBonus(), [&](size_t i, const Bonus& bonus) {
        CheckLoot(TbBonus::Info.file, i, "loot_id", bonus.LootId, true);
    });
    EachRow(tables_.TbTask(), [&](size_t i, const game::Task& task) {
        CheckLoot(TbTask::Info.file, i, "loot_id", task.LootId, true);
        if (task.Count < 1) Problem(TbTask::Info.file, i, "count must be at least 1");
    });
    std::set<std::string> codes;
    EachRow(tables_.TbCdkey(), [&](size_t i, const Cdkey& key) {
        std::string_view file = TbCdkey::Info.file;
        CheckLoot(file, i, "loot_id", key.LootId, true);
        // Only upper-case letters are refused, so digits and signs are fine. Taking the character
        // as unsigned matters because isupper is undefined for negative values.
        bool lower =
            std::none_of(key.Code.begin(), key.Code.end(), [](unsigned char c) { return std::isupper(c); });
        if (key.Code.empty() || !lower)
            Problem(file, i, "code \"" + key.Code + "\" can never match: it must be lower case");
        // The set lives outside the row loop, so it sees all earlier codes. insert reports false
        // for a code already present, and the message falls on the later row.
        if (!codes.insert(key.Code).second)
            Problem(file, i, "code \"" + key.Code + "\" repeats an earlier row");
    });
    EachRow(tables_.TbMineField(), [&](size_t i, const MineField& field) {
        if (!tables_.TbProp().GetOrDefault(field.YieldPropId))
            Problem(TbMineField::Info.file, i,
                    "yield prop " + std::to_string(field.YieldPropId) + " has no row in tbprop");
    });
    EachRow(tables_.TbLegendShop(), [&](size_t i, const LegendShop& offer) {
        std::string_view file = TbLegendShop::Info.file;
        // Type decides which table SellId belongs to: 0 looks in tbequip, 1 in tbprop. A type
        // outside these two is reported itself, and its SellId is not looked up.
        if (offer.Type == 0 && !tables_.TbEquip().GetOrDefault(offer.SellId))
            Problem(file, i, "equipment " + std::to_string(offer.SellId) + " has no row in tbequip");
        else if (offer.Type == 1 && !tables_.TbProp().GetOrDefault(offer.SellId))
            Problem(file, i, "prop " + std::to_string(offer.SellId) + " has no row in tbprop");
        else if (offer.Type != 0 && offer.Type != 1)
            Problem(file, i, "type " + std::to_string(offer.Type) + " can never be bought");
    });
}

// First makes sure that each colour has a category 0 piece for each slot, then checks the pieces
// and the costs of raising them. CheckPinnedRows asks for only one piece per colour, so a colour
// without any is reported once there and once for each of the 8 slots here.
void DataCheck::CheckEquipment() {
    for (int color = 0; color < Consts::ColorCount; ++color) {
        for (int type = 0; type < kEquipTypeCount; ++type) {
            const auto& rows = tables_.TbEquip().DataList();
            if (std::none_of(rows.begin(), rows.end(), [&](auto& e) {
                    return e->Color == color && e->Type == type && e->Category == 0;
                }))
                Missing(TbEquip::Info.file, "no slot " + std::to_string(type) + " of colour " +
                                                std::to_string(color) + " with category 0");
        }
    }
    EachRow(tables_.TbEquip(), [&](size_t i, const Equip& equip) {
        std::string_view file = TbEquip::Info.file;
        if (equip.Type < 0 || equip.Type >= kEquipTypeCount) Problem(file, i, "type outside the 8 slots");
        if (equip.Color < 0 || equip.Color >= Consts::ColorCount) Problem(file, i, "colour outside 0 to 4");
        for (int lv = 1; lv <= equip.Lv; ++lv) {  // a piece starts at intensify level 1 and rises to Lv
            // Steps are keyed by colour and level, not by piece: colour 2 with Lv 3 needs (2, 1),
            // (2, 2) and (2, 3), and other pieces of that colour use the same rows.
            if (!tables_.TbForge().Get(equip.Color, lv))
                Problem(file, i, "forge step " + KeyText(equip.Color, lv) + " has no row in tbforge");
        }
        // Leaves only the callback for this row, and EachRow goes on with the next. Colours below
        // the start colour need no refine steps.
        if (equip.Color < Consts::StarPhaseStartColor) return;
        for (int phase = 1; phase <= Consts::EquipPhaseMax; ++phase) {
            if (!tables_.TbRefine().Get(equip.Color, phase))
                Problem(file, i, "refine step " + KeyText(equip.Color, phase) + " has no row in tbrefine");
        }
    });
    // What a forge step uses up is checked here once for each step, not once for each piece that
    // needs it.
    EachRow(tables_.TbForge(),
            [&](size_t i, const Forge& step) { CheckPairsAreProps(TbForge::Info.file, i, step.PropPairs); });
    EachRow(tables_.TbRefine(), [&](size_t i, const Refine& step) {
        CheckPairsAreProps(TbRefine::Info.file, i, step.PropPairs);
    });
    EachRow(tables_.TbItem(), [&](size_t i, const item::Item& item) {
        // An id of 0 stands for no upgrade. With another id, an empty reference means that no row
        // was found for it.
        if (item.UpgradeToItemId != 0 && !item.UpgradeToItemId_Ref())
            Problem(item::TbItem::Info.file, i,
                    "upgrade_to_item_id " + std::to_string(item.UpgradeToItemId) + " has no row");
    });
}

}  // namespace game::test
