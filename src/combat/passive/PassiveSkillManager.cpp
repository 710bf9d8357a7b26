/*
 * Keeps one combatant's passives in a list and runs them on demand. Passives enter through the
 * AddPassiveSkill overloads, which settle duplicates. The Process and Cleanup hooks pick entries
 * by stored class name and call TakeEffect or Cleanup on them, while the two Amplify methods pass
 * damage through the matching kind. The hooks walk a separate list made by GetPassiveSkills, so a
 * change to PassiveSkills does not disturb the walk. Removal goes through RemovePassiveSkill,
 * which cleans up before it erases.
 */
#include "combat/passive/PassiveSkillManager.h"

#include <algorithm>

#include "combat/passive/AttackDamageAmplify.h"
#include "combat/passive/AttackWhenDamagedAmplify.h"
#include "combat/passive/DefeatAmplify.h"
#include "combat/passive/HealthSatisfyAmplify.h"
#include "combat/passive/PassiveFactory.h"
#include "combat/passive/ReactionAmplify.h"
#include "combat/passive/ShieldAmplify.h"
#include "combat/passive/StampDamageAmplify.h"
#include "combat/ports/AnimationActionController.h"
#include "combat/ports/PlayerServices.h"
#include "combat/records/DressEquip.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace game {

PassiveSkillManager::PassiveSkillManager(AnimationActionController* caster) : Caster(caster) {}

// Adds to what the list already holds and clears nothing, so a second call would add non-unique
// passives again. An item whose passive cannot be built is passed over and the rest are still
// added.
void PassiveSkillManager::ConfigEquipPassiveSkills() {
    if (!Caster) return;
    auto* player = Port<PlayerServices>::Installed();
    // With no PlayerServices installed, the hero counts as wearing nothing and only the log line
    // below runs.
    const auto dressEquips = player ? player->DressEquips() : std::vector<DressEquip>{};
    for (const DressEquip& item : dressEquips) {
        if (item.PassiveSkillId > 0 && item.PassiveSkillLv > 0)
            AddPassiveSkill(item.PassiveSkillId, item.PassiveSkillLv);
    }
    GAME_LOG("ConfigEquipPassiveSkills, dressEquips.Count: " + std::to_string(dressEquips.size()) +
             " PassiveSkills: " + std::to_string(PassiveSkills.size()));
}

PassiveBasePtr PassiveSkillManager::AddPassiveSkill(int id, int lv) {
    auto passive = PassiveFactory::BuildPassiveSkill(id, lv);
    if (!passive) return nullptr;
    passive->Caster = Caster;
    return AddPassiveSkill(passive);
}

PassiveBasePtr PassiveSkillManager::AddPassiveSkill(const PassiveBasePtr& passiveSkill) {
    if (!passiveSkill) return nullptr;
    if (!passiveSkill->Caster) passiveSkill->Caster = Caster;
    auto held = GetPassiveSkill(passiveSkill->Id);
    if (passiveSkill->Unique()) {
        if (!held) PassiveSkills.push_back(passiveSkill);
        return passiveSkill;
    }
    // With A (id 7, level 2) held, adding another stackable id 7 at level 2 makes the list A, A:
    // one object that a hook triggers twice. Id 7 at level 3 is appended as an object of its own.
    if (held && held->Lv == passiveSkill->Lv && passiveSkill->Stackable()) {
        PassiveSkills.push_back(held);
        return held;
    }
    PassiveSkills.push_back(passiveSkill);
    return passiveSkill;
}

void PassiveSkillManager::AddAndTakeEffectPassiveSkill(const PassiveBasePtr& passiveSkill) {
    // Acts on the returned object, which for a repeated stackable passive is the held one, so the
    // argument itself may stay unused.
    if (auto held = AddPassiveSkill(passiveSkill)) held->TakeEffect();
}

PassiveBasePtr PassiveSkillManager::GetPassiveSkill(int id) const {
    // Takes the first entry of the id; a later entry with another level is not seen by either
    // lookup or by the add rules.
    auto it = std::find_if(PassiveSkills.begin(), PassiveSkills.end(),
                           [id](const PassiveBasePtr& passive) { return passive->Id == id; });
    return it == PassiveSkills.end() ? nullptr : *it;
}

PassiveBasePtr PassiveSkillManager::GetPassiveSkill(int id, int lv) const {
    auto passive = GetPassiveSkill(id);
    return passive && passive->Lv == lv ? passive : nullptr;
}

void PassiveSkillManager::ProcessDefeatAmplify() { ProcessTakeEffect<DefeatAmplify>(); }

void PassiveSkillManager::ProcessAttackWhenDamagedAmplify() { ProcessTakeEffect<AttackWhenDamagedAmplify>(); }

void PassiveSkillManager::ProcessHealthSatisfyAmplify() { ProcessTakeEffect<HealthSatisfyAmplify>(); }

void PassiveSkillManager::ProcessShieldAmplify() { ProcessTakeEffect<ShieldAmplify>(); }

// Matches only entries whose stored class name is PassiveBase itself; passives of the derived
// kinds are left out.
void PassiveSkillManager::ProcessPassiveBase() { ProcessTakeEffect<PassiveBase>(); }

void PassiveSkillManager::ProcessReactionAmplify(ReactionType reactionType) {
    for (const auto& passive : GetPassiveSkills<ReactionAmplify>(AttrType::None)) passive->TakeEffect(reactionType);
}

void PassiveSkillManager::CleanupShieldAmplify() { CleanupPassiveSkills<ShieldAmplify>(); }

void PassiveSkillManager::CleanupHealthSatisfyAmplify() { CleanupPassiveSkills<HealthSatisfyAmplify>(); }

void PassiveSkillManager::CleanupPassiveBase() { CleanupPassiveSkills<PassiveBase>(); }

float PassiveSkillManager::AmplifyAttackDamage(float damage) {
    const auto passives = GetPassiveSkills<AttackDamageAmplify>(AttrType::None);
    GAME_LOG("AmplifyAttackDamage passiveSkills: " + std::to_string(passives.size()));
    float bonus = 0;
    // Each increment is taken from the incoming damage, so order does not matter: if two passives
    // turn 100 into 120 and 110, the bonus is 20 + 10 and the result 130.
    for (const auto& passive : passives) bonus += passive->Amplify(damage) - damage;
    GAME_LOG("AmplifyAttackDamage bonusDamage: " + platform::ToText(bonus));
    return damage + bonus;
}

float PassiveSkillManager::AmplifyStampDamage(float damage) {
    const auto passives = GetPassiveSkills<StampDamageAmplify>(AttrType::None);
    if (passives.empty()) return damage;
    GAME_LOG("AmplifyStampDamage before damage: " + platform::ToText(damage));
    // Here the passives compound: one that adds 20% and one that adds 10% turn 100 into 120, then
    // 132.
    for (const auto& passive : passives) damage = passive->Amplify(damage);
    GAME_LOG("AmplifyStampDamage after damage: " + platform::ToText(damage));
    return damage;
}

int PassiveSkillManager::RemoveAttackWhenDamagedAmplify(AttrType affectAttrType) {
    // AttrType::None would select the kind on every attribute. The count includes repeated entries
    // of one object.
    const auto passives = GetPassiveSkills<AttackWhenDamagedAmplify>(affectAttrType);
    RemovePassiveSkills(passives);
    return static_cast<int>(passives.size());
}

void PassiveSkillManager::RemovePassiveSkill(const PassiveBasePtr& passiveSkill) {
    if (!passiveSkill) return;
    GAME_LOG("RemovePassiveSkill, " + passiveSkill->Name);
    passiveSkill->Cleanup();
    // Compares pointers, not ids, and erases one entry; other entries of the same object stay. A
    // passive that is not in the list is still cleaned up.
    auto it = std::find(PassiveSkills.begin(), PassiveSkills.end(), passiveSkill);
    if (it != PassiveSkills.end()) PassiveSkills.erase(it);
}

void PassiveSkillManager::RemoveAllPassiveSkills() {
    GAME_LOG("RemoveAllPassiveSkills PassiveSkills.Count: " + std::to_string(PassiveSkills.size()));
    while (!PassiveSkills.empty()) {
        // Holds its own share of the object while the entry is erased. From A, B, A the first pass
        // erases the front A, leaving B, A; each pass drops one entry, so the loop ends.
        auto last = PassiveSkills.back();
        RemovePassiveSkill(last);
    }
}

}  // namespace game
