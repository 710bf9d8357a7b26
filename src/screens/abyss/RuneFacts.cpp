/*
 * Turns an owned rune into plain values a card can draw, with helpers that colour a label by
 * quality, load an element icon and trim a star list. The values are copies taken from the rune's
 * record and design row, so they do not follow later changes of the rune.
 */
#include "screens/abyss/RuneFacts.h"

#include "config/Consts.h"
#include "config/ResConsts.h"
#include "config/tables/PassiveSkillRows.h"
#include "config/tables/SkillRows.h"
#include "framework/utils/UIUtils.h"
#include "platform/scene/SceneObject.h"
#include "progression/records/AbyssVo.h"

namespace game {

RuneFacts RuneFacts::Of(const RuneVo& rune) {
    RuneFacts facts;
    // Kind, record and design row must all be there; otherwise neither branch runs and the
    // defaults are returned.
    if (rune.IsSkillRune() && rune.skillVo && rune.skillVo->SkillConfig()) {
        const Skill& row = *rune.skillVo->SkillConfig();
        facts = {rune.skillVo->Lv(), row.LvMax, row.Color, row.ElementalType, row.AttachIntensity, row.Name, row.Icon};
    } else if (rune.IsPassiveRune() && rune.passiveVo && rune.passiveVo->PassiveSkillConfig()) {
        const PassiveSkill& row = *rune.passiveVo->PassiveSkillConfig();
        // A passive row supplies no element or attach amount here, so both are 0.
        facts = {rune.passiveVo->Lv(), row.LvMax, row.Color, 0, 0, row.Name, row.Icon};
    }
    return facts;
}

void SetQualityColor(platform::Text* label, int color) {
    // The range test comes before the lookup, so a colour outside the table leaves the label as it
    // was.
    if (!label || color < 0 || color >= static_cast<int>(Consts::EquipColors.size())) return;
    const game::Color quality = Consts::EquipColors[color];
    label->color = {quality.r, quality.g, quality.b, quality.a};
}

void FillElementIcon(platform::Image* icon, int element) {
    if (element >= 0 && element < static_cast<int>(ResConsts::ElementalIconUrls.size()))
        UIUtils::FillSpriteAsync(icon, ResConsts::ElementalIconUrls[element]);
}

void ShownStarsOnly(std::vector<platform::Image*>& stars) {
    // The remaining stars close up: if the second of three is hidden, the third moves to index 1.
    std::erase_if(stars, [](platform::Image* star) { return !star->gameObject()->ActiveInHierarchy(); });
}

}  // namespace game
