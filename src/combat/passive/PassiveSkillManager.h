#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/passive/PassiveBase.h"
#include "config/enums/GameEnums.h"
#include "platform/core/TypeName.h"

namespace game {

class AnimationActionController;

// The passive skills acting for one combat unit in the current fight, in insertion order, and the
// hooks through which hits, reactions and the battle trigger them. One passive object may stand in
// the list more than once; each entry counts on its own. A passive's kind is told by its stored
// class name.
class PassiveSkillManager {
public:
    explicit PassiveSkillManager(AnimationActionController* caster);
    virtual ~PassiveSkillManager() = default;

    // The owning unit's actor; passives added without a caster get this one.
    PassiveBase::ActorHandle Caster;
    std::vector<PassiveBasePtr> PassiveSkills;

    // Adds the passives of the hero's worn equipment.
    void ConfigEquipPassiveSkills();
    // Builds the passive (id, lv) with this manager's caster and adds it; nullptr when it cannot
    // be built.
    PassiveBasePtr AddPassiveSkill(int id, int lv);
    // The add rules: a unique passive of a held id is returned without being added; a stackable
    // one of a held id and level adds the held object once more; anything else is appended.
    // Returns the passive the list now holds for it.
    PassiveBasePtr AddPassiveSkill(const PassiveBasePtr& passiveSkill);
    void AddAndTakeEffectPassiveSkill(const PassiveBasePtr& passiveSkill);
    PassiveBasePtr GetPassiveSkill(int id) const;
    // The first held passive of that id when it has that level, else nullptr.
    PassiveBasePtr GetPassiveSkill(int id, int lv) const;

    // The held entries of kind T, duplicates included, on that attribute unless it is None.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetPassiveSkills(AttrType affectAttrType) const {
        std::vector<std::shared_ptr<T>> found;
        const std::string className = platform::TypeName<T>();
        for (const auto& passive : PassiveSkills) {
            if (passive->ClassName != className) continue;
            if (affectAttrType != AttrType::None && passive->AffectAttrType != affectAttrType) continue;
            if (auto kind = std::dynamic_pointer_cast<T>(passive)) found.push_back(std::move(kind));
        }
        return found;
    }
    template <typename T>
    void ProcessTakeEffect() {
        for (const auto& passive : GetPassiveSkills<T>(AttrType::None)) passive->TakeEffect();
    }
    // Cleans the entries of kind T up; they stay in the list.
    template <typename T>
    void CleanupPassiveSkills() {
        for (const auto& passive : GetPassiveSkills<T>(AttrType::None)) passive->Cleanup();
    }
    // Removes each passive of the list, from the last to the first.
    template <typename T>
    void RemovePassiveSkills(const std::vector<std::shared_ptr<T>>& passiveSkills) {
        for (auto it = passiveSkills.rbegin(); it != passiveSkills.rend(); ++it) RemovePassiveSkill(*it);
    }

    // Kind hooks.
    virtual void ProcessDefeatAmplify();
    virtual void ProcessAttackWhenDamagedAmplify();
    void ProcessHealthSatisfyAmplify();
    void ProcessShieldAmplify();
    void ProcessPassiveBase();
    virtual void ProcessReactionAmplify(ReactionType reactionType);
    void CleanupShieldAmplify();
    void CleanupHealthSatisfyAmplify();
    void CleanupPassiveBase();

    // A normal attack's damage with every attack-damage passive's increment of that same damage.
    virtual float AmplifyAttackDamage(float damage);
    // A dealt record's damage through each stamp-damage passive in turn.
    virtual float AmplifyStampDamage(float damage);
    // A critical normal attack spends the on-hit passives on that attribute: each is removed,
    // which takes its stacks back. Returns how many were removed.
    virtual int RemoveAttackWhenDamagedAmplify(AttrType affectAttrType);

    // Cleans the passive up and removes its first entry.
    void RemovePassiveSkill(const PassiveBasePtr& passiveSkill);
    void RemoveAllPassiveSkills();
};

}  // namespace game
