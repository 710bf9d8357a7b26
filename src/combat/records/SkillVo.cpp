/*
 * Looks up a skill's design rows on first use and runs its cooldown from the level row. The kept
 * level row belongs to one level, so SetLv has to drop it.
 */
#include "combat/records/SkillVo.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigManager.h"

namespace game {

void SkillVo::SetLv(int lv) {
    lv_ = lv;
    skillLevel_ = nullptr;
}

const RowPtr<Skill>& SkillVo::SkillConfig() const {
    if (!skillConfig_) skillConfig_ = ConfigManager::Instance().tables->TbSkill().Get(Id);
    return skillConfig_;
}

const RowPtr<game::SkillLevel>& SkillVo::SkillLevel() const {
    // A missing pair leaves the pointer null, so the next call asks the table again.
    if (!skillLevel_) {
        skillLevel_ = ConfigManager::Instance().tables->TbSkillLevel().Get(Id, lv_);
    }
    return skillLevel_;
}

void SkillVo::SetSkillLevel(RowPtr<game::SkillLevel> row) {
    skillLevel_ = std::move(row);
}

void SkillVo::Reset() {
    coolingdown = false;
    cd = 0;
}

void SkillVo::Coolingdown() {
    const auto& level = SkillLevel();
    if (!level) throw std::logic_error("Coolingdown without a level row, skill " + std::to_string(Id));
    cd = level->Cd;
    coolingdown = true;
}

float SkillVo::cdNormalize() const {
    const auto& level = SkillLevel();
    if (!level || level->Cd <= 0) return 0;
    // With 3 of 12 seconds left this gives 0.25.
    return std::clamp(cd / level->Cd, 0.0f, 1.0f);
}

}  // namespace game
