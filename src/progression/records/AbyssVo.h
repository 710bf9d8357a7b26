#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/records/PassiveVo.h"
#include "combat/records/SkillVo.h"
#include "progression/save/CombatRecordJson.h"
#include "progression/save/JsonFields.h"

namespace game {

class PassiveBase;

// One rune of an abyss run: a skill rune (type 0) carries a skill, a passive rune (type 1) a
// passive. Runes are compared by identity.
struct RuneVo {
    int RuneType = 0;
    std::shared_ptr<SkillVo> skillVo;
    std::shared_ptr<PassiveVo> passiveVo;
    std::shared_ptr<PassiveBase> currentPassiveSkill;  // not saved

    bool IsSkillRune() const { return RuneType == 0; }
    bool IsPassiveRune() const { return RuneType == 1; }
    std::string RuneTypeStr() const { return IsSkillRune() ? "技能" : "天赋"; }
};

using RuneList = std::vector<std::shared_ptr<RuneVo>>;

// A new skill rune (type 0) or passive rune (type 1) of that id and level.
std::shared_ptr<RuneVo> MakeSkillRune(int id, int lv);
std::shared_ptr<RuneVo> MakePassiveRune(int id, int lv);

// The abyss record: the floor and wave being fought, the best floor cleared, the legend stones
// and the runes of the current run. The selected rune, when set, is one of the listed runes.
struct AbyssVo {
    int CurrentCombatAbyssId = 1;
    int CurrentCombatAbyssUnitCount = 0;
    int CurrentPassAbyssId = 0;
    int CurrentPassAbyssUnitCount = 0;  // not saved
    int Stone = 0;
    std::shared_ptr<RuneVo> CurrentSelectRuneVo;
    RuneList SkillRuneVos;
    RuneList PassiveRuneVos;

    // A new run: floor 1 wave 1, no runes and no pick; the best floor and the stones stay.
    void ResetFloor();
};

// A rune is stored without its passive skill object, which nothing reads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RuneVo, RuneType, skillVo, passiveVo)

// The selected rune is stored as the list and index of its entry, so that after a load it is the
// very record held in that list; a selected rune outside both lists is stored whole.
void to_json(nlohmann::json& j, const AbyssVo& abyss);
void from_json(const nlohmann::json& j, AbyssVo& abyss);

}  // namespace game
