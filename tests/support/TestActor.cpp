#include "support/TestActor.h"

#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/AttachMonitor.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "combat/skill/SkillManager.h"
#include "combat/unit/Unit.h"
#include "platform/core/Log.h"

namespace game::test {

void TestActor::Freeze() {
    ++freezeCalls;
    if (frozen) return;
    frozen = true;
    if (AvatarUnit) AvatarUnit->IsFreezing = true;
}

void TestActor::Unfreeze() {
    ++unfreezeCalls;
    if (!frozen) return;
    frozen = false;
    if (AvatarUnit) AvatarUnit->IsFreezing = false;
}

void TestActor::PlayAttack(std::function<void()> onEnd, std::function<void()> onHit) {
    ++attacksPlayed;
    if (onHit) onHit();
    if (onEnd) onEnd();
}

// As the battle's actor: the shield takes the record's shield points, and while the combatant
// lives its own gauge stands on the aura (offered without caster and without loss).
void TestActor::ConfigShield(int shieldId, ElementalType elementalType, float attachUnit) {
    auto& record = *AvatarUnit->CombatUnitVo();
    if (!record.ShieldVo) record.ShieldVo = std::make_shared<ShieldVo>();
    record.ShieldVo->SetData(shieldId, elementalType, attachUnit, record.Shield());
    if (AvatarUnit->Health->CurValue() > 0 && record.ShieldVo->Shield > 0 && AvatarUnit->attachMonitor)
        AvatarUnit->attachMonitor->BeAttach(record.ShieldVo->AttachmentData, nullptr, false);
}

void TestActor::CleanupShield() {
    auto& record = *AvatarUnit->CombatUnitVo();
    if (record.ShieldVo && AvatarUnit->attachMonitor)
        AvatarUnit->attachMonitor->RemoveAttachmentData(record.ShieldVo->AttachmentData);
}

// A skill still cooling down is refused first: the caster would refuse it too, without a word, and
// the fight polls every skill ten times a second.
bool TestActor::CheckCastSkill(const std::shared_ptr<SkillVo>& skill) {
    if (!skillManager || !skill || (skillManager->CheckSkillCd && skill->cd > 0)) return false;
    const game::SkillLevel* level = skill->SkillLevel().get();
    return level && AvatarUnit->CombatUnitVo()->CurrentAnger >= level->Cost &&
           skillManager->CheckCastSkill(skill);
}

bool TestActor::CastSkill(const std::shared_ptr<SkillVo>& skill) {
    if (!CheckCastSkill(skill)) return false;
    AvatarUnit->CombatUnitVo()->CurrentAnger -= skill->SkillLevel()->Cost;
    GAME_LOG("CastSkill  skill id: " + std::to_string(skill->Id) + " name: " + skill->SkillConfig()->Name);
    return skillManager->CastSkill(skill);
}

}  // namespace game::test
