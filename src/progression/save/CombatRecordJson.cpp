#include "progression/save/CombatRecordJson.h"

#include <nlohmann/json.hpp>

#include "progression/save/JsonFields.h"

namespace game {
namespace {
// The level goes through its setter, which drops any level row kept for another level.
template <typename Record>
void ReadLevel(const nlohmann::json& j, Record& record) {
    int lv = record.Lv();
    ReadStored(j, "Lv", lv);
    record.SetLv(lv);
}
}  // namespace

void to_json(nlohmann::json& j, const SkillVo& skill) {
    j = {{"Id", skill.Id}, {"Lv", skill.Lv()}, {"AutoCast", skill.AutoCast}};
}

void from_json(const nlohmann::json& j, SkillVo& skill) {
    ReadStored(j, "Id", skill.Id);
    ReadLevel(j, skill);
    ReadStored(j, "AutoCast", skill.AutoCast);
}

void to_json(nlohmann::json& j, const PassiveVo& passive) {
    j = {{"Id", passive.Id}, {"Lv", passive.Lv()}};
}

void from_json(const nlohmann::json& j, PassiveVo& passive) {
    ReadStored(j, "Id", passive.Id);
    ReadLevel(j, passive);
}

}  // namespace game
