/*
 * Looks up a passive's design rows on first use and keeps them; a later change of Id does not drop
 * them.
 */
#include "combat/records/PassiveVo.h"

#include "config/ConfigManager.h"

namespace game {

void PassiveVo::SetLv(int lv) {
    lv_ = lv;
    level_ = nullptr;
}

const RowPtr<PassiveSkill>& PassiveVo::PassiveSkillConfig() const {
    if (!config_) config_ = ConfigManager::Instance().tables->TbPassiveSkill().Get(Id);
    return config_;
}

const RowPtr<game::PassiveSkillLevel>& PassiveVo::PassiveSkillLevel() const {
    // A missing pair leaves level_ null, so the next call searches the table again.
    if (!level_) {
        level_ = ConfigManager::Instance().tables->TbPassiveSkillLevel().Get(Id, lv_);
    }
    return level_;
}

void PassiveVo::SetPassiveSkillLevel(RowPtr<game::PassiveSkillLevel> row) {
    level_ = std::move(row);
}

}  // namespace game
