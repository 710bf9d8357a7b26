/*
 * Answers the combat model by reading the player manager anew on every call, so nothing is kept
 * here and a changed record shows at once.
 */
#include "progression/manager/HeroPlayerServices.h"

#include "progression/manager/PlayerManager.h"
#include "progression/player/PlayerVo.h"

namespace game {

std::vector<DressEquip> HeroPlayerServices::DressEquips() {
    std::vector<DressEquip> worn;
    const auto& player = PlayerManager::Instance().PlayerVo;
    // With no record loaded, or a record without a role, nothing counts as worn.
    if (!player || !player->RoleVo) return worn;
    for (const auto& item : player->RoleVo->DressEquips)
        worn.push_back({item->PassiveSkillId, item->PassiveSkillLv});
    return worn;
}

std::shared_ptr<CombatUnitVo> HeroPlayerServices::HeroCombatUnitVo() {
    return PlayerManager::Instance().GetPlayer();
}

float HeroPlayerServices::GetMonsterAttrsBonusFactor() {
    return PlayerManager::Instance().GetMonsterAttrsBonusFactor();
}

}  // namespace game
