#pragma once
#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/Tables.h"

namespace game::test {

// Checks a whole design data set: every id that a row names exists, every combat id is in the
// monster line-up, every (id, level) pair that a rule looks up is present, and every row that the
// game's constants pin exists. Run() returns all problems at once, each as
// "<file>[<row>]: <what>" for a row in file order, or "<file>: <what>" for a row that is missing.
class DataCheck {
public:
    // Monster seats of the battle scene; every seat of the line-up must be below it.
    static constexpr int MonsterSeatCount = 3;

    DataCheck(const Tables& tables, const nlohmann::json& lineup);

    std::vector<std::string> Run();

private:
    struct Team {
        size_t row;
        std::vector<std::pair<int, int>> monsters;  // (monster id, level)
    };

    void ReadLineup();
    void CheckPinnedRows();
    void CheckHeroAndMonsters();
    void CheckSkills();
    void CheckBuffs();
    void CheckPassives();
    void CheckStages();
    void CheckAbyss();
    void CheckLineup();
    void CheckLoots();
    void CheckRewardUsers();
    void CheckEquipment();

    void CheckBuffAffect(std::string_view file, size_t row, const BuffAffect& affect);
    void CheckPairsAreProps(std::string_view file, size_t row, const RowList<Pair>& pairs);
    void CheckLoot(std::string_view file, size_t row, std::string_view field, int lootId, bool required);
    void CheckCombat(std::string_view file, size_t row, std::string_view field, int combatId);
    bool HasRandomEquip(int color) const;

    void Problem(std::string_view file, size_t row, const std::string& what);
    void Missing(std::string_view file, const std::string& what);

    const Tables& tables_;
    const nlohmann::json& lineup_;
    std::map<int, Team> teams_;                // first team of each id, as the battle takes it
    std::map<int, std::vector<int>> combats_;  // first combat of each id: its team ids
    std::vector<std::string> problems_;
};

}  // namespace game::test
