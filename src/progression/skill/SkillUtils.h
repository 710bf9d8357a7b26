#pragma once
#include <string>

namespace game {

class SkillVo;

// Description texts of skills and passives for the skill, rune and equipment screens.
class SkillUtils {
public:
    // The skill's description at that level followed by its passives' descriptions; empty when
    // the level has no row.
    static std::string GetSkillFormatDesc(const SkillVo& skillVo, int skillLv);
    // "{power_rate}" as a green percentage; "{impact_count}" as a green count when above 0.
    static std::string DescFormat(std::string desc, float powerRate, int impactCount);
    // The passive's description at that level, held at its maximum level.
    static std::string GetPassiveSkillFormatDesc(int passiveId, int passiveLv);
    // The table text with its backslash escapes ("\n", "\t", "\\", "\"") turned into characters.
    static std::string Unescape(const std::string& text);
};

}  // namespace game
