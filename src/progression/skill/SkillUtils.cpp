/*
 * Builds description texts by looking up level rows in the design tables and putting their numbers
 * into the text templates. A skill's own text is followed by those of its passives, and escapes
 * are resolved once, over the joined result.
 */
#include "progression/skill/SkillUtils.h"

#include <algorithm>

#include "combat/passive/PassiveBase.h"
#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "framework/utils/UIUtils.h"

namespace game {

namespace {

const Tables& DesignTables() {
    return *ConfigManager::Instance().tables;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Green(const std::string& text) {
    return "<color=green>" + text + "</color>";
}

}  // namespace

std::string SkillUtils::DescFormat(std::string desc, float powerRate, int impactCount) {
    ReplaceAll(desc, "{power_rate}", Green(UIUtils::PercentStr(powerRate, "0", true)));
    // At 0 or below, a placeholder in the text stays as written.
    if (impactCount > 0) ReplaceAll(desc, "{impact_count}", Green(std::to_string(impactCount)));
    return desc;
}

std::string SkillUtils::GetSkillFormatDesc(const SkillVo& skillVo, int skillLv) {
    const auto level = DesignTables().TbSkillLevel().Get(skillVo.Id, skillLv);
    if (!level) return "";
    std::string text = DescFormat(skillVo.SkillConfig()->Desc, level->PowerRate, level->ImpactCount);
    for (int passiveId : level->PassiveIds) text += GetPassiveSkillFormatDesc(passiveId, skillLv);
    return Unescape(text);
}

std::string SkillUtils::GetPassiveSkillFormatDesc(int passiveId, int passiveLv) {
    const auto row = DesignTables().TbPassiveSkill().GetOrDefault(passiveId);
    if (!row) return "";
    // At skill level 7, a passive with a maximum of 5 is described at level 5.
    const auto level = DesignTables().TbPassiveSkillLevel().Get(passiveId, std::min(passiveLv, row->LvMax));
    if (!level) return "";
    return PassiveBase::DescFormat(row->Desc, static_cast<AttrType>(row->AffectAttrType), level->AffectAttrValue,
                                   level->ParamValue, row->ShieldAttachUnit);
}

// Works in one pass, so an escaped backslash followed by the letter n gives a backslash and an n,
// not a line break.
std::string SkillUtils::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner: it is kept, and the read of the next
        // character stays in range.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (const char next = text[++i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            // An unknown escape keeps both its characters.
            default: out += '\\'; out += next; break;
        }
    }
    return out;
}

}  // namespace game
