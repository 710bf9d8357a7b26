/*
 * Turns a passive's id and level into a configured object. BuildPassiveSkill fetches the design
 * row and the level row, has the registry create the object for the row's class name, and copies
 * first the shared fields, then those of the kind. ConfigDynamic and the pairing check come last,
 * when the copied values are in place. The caster is left for PassiveSkillManager to set when it
 * adds the passive.
 */
#include "combat/passive/PassiveFactory.h"

#include "combat/passive/AttackDamageAmplify.h"
#include "combat/passive/AttackWhenDamagedAmplify.h"
#include "combat/passive/DefeatAmplify.h"
#include "combat/passive/HealthSatisfyAmplify.h"
#include "combat/passive/ReactionAmplify.h"
#include "combat/passive/ShieldAmplify.h"
#include "combat/passive/StampDamageAmplify.h"
#include "config/ConfigManager.h"
#include "platform/core/FactoryRegistry.h"
#include "platform/core/Log.h"

namespace game {

namespace {

using PassiveRegistry = platform::FactoryRegistry<PassiveBase>;

// The eight kinds, by their class names.
const PassiveRegistry& Kinds() {
    // Built on the first call and reused by later ones. A new kind needs an entry here, because a
    // class name that Create does not find ends the build with nullptr.
    static const PassiveRegistry kinds{
        {"PassiveBase", &PassiveRegistry::Make<PassiveBase>},
        {"AttackDamageAmplify", &PassiveRegistry::Make<AttackDamageAmplify>},
        {"AttackWhenDamagedAmplify", &PassiveRegistry::Make<AttackWhenDamagedAmplify>},
        {"DefeatAmplify", &PassiveRegistry::Make<DefeatAmplify>},
        {"HealthSatisfyAmplify", &PassiveRegistry::Make<HealthSatisfyAmplify>},
        {"ReactionAmplify", &PassiveRegistry::Make<ReactionAmplify>},
        {"ShieldAmplify", &PassiveRegistry::Make<ShieldAmplify>},
        {"StampDamageAmplify", &PassiveRegistry::Make<StampDamageAmplify>},
    };
    return kinds;
}

// Compares the stored ClassName rather than the object's type, so ClassName must be copied before
// CheckPairing runs.
bool IsDamageKind(const std::string& className) {
    return className == "AttackDamageAmplify" || className == "StampDamageAmplify";
}

// The mode each use is built for: damage kinds and HpPercent scale (multiply), attributes add.
// Another mode is reported; the passive acts as if it carried the expected one.
void CheckPairing(const PassiveBase& passive) {
    // For example, a DefeatAmplify row on HpPercent is expected to carry Multiply, while the same
    // class on AttackDamage is expected to carry ADD.
    const bool multiplies = IsDamageKind(passive.ClassName) || passive.AffectAttrType == AttrType::HpPercent;
    const AmplifyType expected = multiplies ? AmplifyType::Multiply : AmplifyType::ADD;
    // A passive on HP is not reported here, whichever mode it carries.
    if (passive.AmplifyType != expected && passive.AffectAttrType != AttrType::HP)
        GAME_LOG_WARNING("BuildPassiveSkill id: " + std::to_string(passive.Id) + " " + passive.ClassName +
                         " amplify type " + std::to_string(ToInt(passive.AmplifyType)) + " acts as " +
                         std::to_string(ToInt(expected)));
    if (passive.ClassName == "AttackDamageAmplify" && passive.AffectAttrType != AttrType::AttackDamage)
        GAME_LOG_WARNING("BuildPassiveSkill id: " + std::to_string(passive.Id) +
                         " AttackDamageAmplify without AttackDamage never acts");
}

// At most one branch runs; a kind without a branch gets only the shared fields. The list kinds
// append to their vectors, so this must run once on a fresh object: a second call would double the
// entries.
void CopyKindFields(const PassiveBasePtr& passive, const PassiveSkill& row, const PassiveSkillLevel& level) {
    if (auto* health = dynamic_cast<HealthSatisfyAmplify*>(passive.get())) {
        // Table flags are numbers: above 0 means true, 0 or less means false.
        health->IsGE = row.IsGe > 0;
        health->ParamValue = level.ParamValue;
        health->WouldUpgradeParam = row.WouldUpgradeParam > 0;
    } else if (auto* reaction = dynamic_cast<ReactionAmplify*>(passive.get())) {
        for (int type : row.ContextReactionTypes) reaction->ContextReactionTypes.push_back(static_cast<ReactionType>(type));
    } else if (auto* stamp = dynamic_cast<StampDamageAmplify*>(passive.get())) {
        for (int type : row.ContextElementalTypes)
            stamp->ContextElementalTypes.push_back(static_cast<ElementalType>(type));
    } else if (auto* shield = dynamic_cast<ShieldAmplify*>(passive.get())) {
        shield->ShieldId = row.ShieldId;
        shield->ElementalType = static_cast<ElementalType>(row.ShieldElementalType);
        shield->AttachUnit = row.ShieldAttachUnit;
    }
}

}  // namespace

PassiveBasePtr PassiveFactory::BuildPassiveSkill(int id, int lv) {
    const auto& tables = *ConfigManager::Instance().tables;
    auto row = tables.TbPassiveSkill().GetOrDefault(id);
    auto level = tables.TbPassiveSkillLevel().Get(id, lv);
    // Both rows are needed before anything is created, so an id that exists but has no row for
    // this level also builds nothing.
    if (!row || !level) {
        GAME_LOG_ERROR("BuildPassiveSkill no passive row for id: " + std::to_string(id) +
                       " lv: " + std::to_string(lv));
        return nullptr;
    }
    auto passive = Kinds().Create(row->ClassName);
    if (!passive) {
        GAME_LOG_ERROR("BuildPassiveSkill unknown class name: " + row->ClassName +
                       " id: " + std::to_string(id));
        return nullptr;
    }
    passive->Id = row->Id;
    passive->Name = row->Name;
    passive->Lv = lv;
    passive->Type = row->Type;
    passive->EffectType = row->EffectType;
    // PassiveSkillManager finds passives by comparing this string with the type's name, so without
    // it the hooks would skip the passive.
    passive->ClassName = row->ClassName;
    passive->AffectType = static_cast<AffectType>(row->AffectType);
    passive->AmplifyType = static_cast<AmplifyType>(row->AmplifyType);
    passive->AffectAttrType = static_cast<AttrType>(row->AffectAttrType);
    // The strength comes from the level row. Apart from it, only the ParamValue of
    // HealthSatisfyAmplify is copied from there; the other copied table values are the same at
    // each level.
    passive->AffectAttrValue = level->AffectAttrValue;
    passive->Duration = row->Duration;
    passive->AffectCountMax = row->AffectCountMax;
    passive->IsTimeSolo = row->IsTimeSolo > 0;
    CopyKindFields(passive, *row, *level);
    passive->ConfigDynamic(lv);
    CheckPairing(*passive);
    return passive;
}

}  // namespace game
