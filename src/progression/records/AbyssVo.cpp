/*
 * Builds runes, restarts abyss runs, and converts the abyss record to and from JSON. Its main care
 * is the selected rune, which shares its object with an entry of one of the two rune lists. Saving
 * writes that link as a list name and position, and loading restores the lists first and then
 * looks the entry up, so the shared identity survives.
 */
#include "progression/records/AbyssVo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace game {
namespace {
// These serve both as field names and as the list names inside a stored reference, so changing one
// makes existing saves unreadable for that part.
constexpr const char* kSkillRunes = "SkillRuneVos";
constexpr const char* kPassiveRunes = "PassiveRuneVos";
constexpr const char* kSelected = "CurrentSelectRuneVo";

// {"list": <list key>, "index": <position>} when the rune is held in that list.
std::optional<nlohmann::json> ReferenceIn(const RuneList& runes, const char* listKey,
                                          const std::shared_ptr<RuneVo>& rune) {
    // Compares pointers, so another rune with the same skill and level is no match.
    const auto it = std::find(runes.begin(), runes.end(), rune);
    if (it == runes.end()) return std::nullopt;
    return nlohmann::json{{"list", listKey}, {"index", it - runes.begin()}};
}

nlohmann::json SelectedForm(const AbyssVo& abyss) {
    const auto& rune = abyss.CurrentSelectRuneVo;
    if (!rune) return nullptr;
    if (auto reference = ReferenceIn(abyss.SkillRuneVos, kSkillRunes, rune)) return *reference;
    if (auto reference = ReferenceIn(abyss.PassiveRuneVos, kPassiveRunes, rune)) return *reference;
    // Held by neither list, so there is no position to store and the rune's own fields are
    // written.
    return *rune;
}

std::shared_ptr<RuneVo> ResolveSelected(const nlohmann::json& form, const AbyssVo& abyss) {
    if (form.is_null()) return nullptr;
    // A rune stored whole has no "list" key, which tells the two forms apart; it becomes a new
    // object of its own.
    if (!form.contains("list")) return form.get<std::shared_ptr<RuneVo>>();
    const auto list = form.at("list").get<std::string>();
    const auto index = form.at("index").get<int64_t>();
    const RuneList* runes = list == kSkillRunes     ? &abyss.SkillRuneVos
                            : list == kPassiveRunes ? &abyss.PassiveRuneVos
                                                    : nullptr;
    // With three skill runes, indexes 0 to 2 resolve; 3, a negative index or an unknown list name
    // is logged and leaves no selection.
    if (runes && index >= 0 && index < static_cast<int64_t>(runes->size())) return (*runes)[index];
    GAME_LOG_ERROR("AbyssVo: the selected rune " + form.dump() + " is no entry of the rune lists");
    return nullptr;
}
}  // namespace

std::shared_ptr<RuneVo> MakeSkillRune(int id, int lv) {
    auto rune = std::make_shared<RuneVo>();
    rune->RuneType = 0;
    // Only the member matching the type is set; passiveVo stays null, so check the type before
    // reading either.
    rune->skillVo = std::make_shared<SkillVo>(id, lv);
    return rune;
}

std::shared_ptr<RuneVo> MakePassiveRune(int id, int lv) {
    auto rune = std::make_shared<RuneVo>();
    rune->RuneType = 1;
    rune->passiveVo = std::make_shared<PassiveVo>(id, lv);
    return rune;
}

void AbyssVo::ResetFloor() {
    // The selection has to go together with the lists, or it would keep a rune of the finished run
    // alive.
    CurrentSelectRuneVo.reset();
    CurrentCombatAbyssId = 1;
    CurrentCombatAbyssUnitCount = 1;
    SkillRuneVos.clear();
    PassiveRuneVos.clear();
}

void to_json(nlohmann::json& j, const AbyssVo& abyss) {
    j = {{"CurrentCombatAbyssId", abyss.CurrentCombatAbyssId},
         {"CurrentCombatAbyssUnitCount", abyss.CurrentCombatAbyssUnitCount},
         {"CurrentPassAbyssId", abyss.CurrentPassAbyssId},
         {"Stone", abyss.Stone},
         {kSelected, SelectedForm(abyss)},
         {kSkillRunes, abyss.SkillRuneVos},
         {kPassiveRunes, abyss.PassiveRuneVos}};
}

void from_json(const nlohmann::json& j, AbyssVo& abyss) {
    ReadStored(j, "CurrentCombatAbyssId", abyss.CurrentCombatAbyssId);
    ReadStored(j, "CurrentCombatAbyssUnitCount", abyss.CurrentCombatAbyssUnitCount);
    ReadStored(j, "CurrentPassAbyssId", abyss.CurrentPassAbyssId);
    ReadStored(j, "Stone", abyss.Stone);
    ReadStored(j, kSkillRunes, abyss.SkillRuneVos);
    ReadStored(j, kPassiveRunes, abyss.PassiveRuneVos);
    // Must follow both list reads, because a stored position is looked up in the lists just
    // filled. A save without this key leaves the selection as it was.
    if (const auto selected = j.find(kSelected); selected != j.end())
        abyss.CurrentSelectRuneVo = ResolveSelected(*selected, abyss);
}

}  // namespace game
