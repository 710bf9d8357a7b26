#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatEnums.h"
#include "config/enums/GameEnums.h"
#include "framework/core/TimerHandle.h"
#include "platform/scene/Component.h"

namespace game {

class AnimationActionController;
class AvatarBaseVo;

// A passive skill of one combatant (its caster) at one level: while in effect it changes one
// attribute of the caster's extra block, heals the caster, or amplifies the damage the caster
// deals. It applies one stack at a time up to AffectCountMax and times the stacks, each alone
// (IsTimeSolo) or all on one shared countdown of whole seconds; a Duration of 0 keeps them until
// the passive is stopped.
class PassiveBase : public std::enable_shared_from_this<PassiveBase> {
public:
    using ActorHandle = platform::Weak<AnimationActionController>;

    virtual ~PassiveBase() = default;

    int Id = 0;
    std::string Name;
    int Lv = 0;
    int Type = 0;
    // 1 marks a unique passive.
    int EffectType = 0;
    // The kind's class name; the manager's typed look-ups compare it.
    std::string ClassName;
    game::AffectType AffectType = game::AffectType::Buff;
    game::AmplifyType AmplifyType = game::AmplifyType::ADD;
    AttrType AffectAttrType = AttrType::None;
    float AffectAttrValue = 0;
    float Duration = 0;
    float TimeElapsed = 0;
    int AffectCountMax = 1;
    int CurrentAffectCount = 0;
    ActorHandle Caster;
    ActorHandle Target;
    game::AffectStatus AffectStatus = game::AffectStatus::Nothing;
    bool IsTimeSolo = false;
    std::string RawDesc;
    // True: a back-out takes back every current stack; false: one.
    bool BackoutBaseCurrentAffectCount = true;
    // The passive's running timers.
    std::vector<TimerHandle> timers;

    virtual void Init();
    virtual void Cast() {}
    // Reloads the level's value and the description from the passive tables.
    virtual void ConfigDynamic(int lv);
    virtual bool IsSatisfied();
    // Tries to add one stack.
    virtual void TakeEffect();
    // Stops the effect and drops the caster.
    virtual void Cleanup();
    // Value forms: add mode x + s*v; multiply mode the increment v*x*s alone.
    virtual float Amplify(float val);
    virtual int Amplify(int val);
    // Attribute form: applies one stack's change to the caster, or takes one back while the
    // status is TimeExpired. Attributes change by the add form and HpPercent heals by the
    // multiply form, whichever mode the passive carries.
    virtual void Amplify();

    bool IsWorking() const { return AffectStatus == game::AffectStatus::Working; }
    bool Stackable() const { return AffectCountMax > 1; }
    bool Unique() const { return EffectType == 1; }
    // +1 for a Buff, -1 otherwise; reversed while TimeExpired.
    int GetSign() const;
    // Takes back every current stack (or one), with the status TimeExpired.
    void BackoutAmplify();
    // Ends the effect: every stack taken back, every timer stopped.
    void StopTakeEffect();
    void SetTimeExpired() { AffectStatus = game::AffectStatus::TimeExpired; }

    static std::string StatusName(game::AffectStatus status);

    // A passive's description with its value, parameter and shield units put in.
    static std::string DescFormat(const std::string& desc, AttrType attrType, float affectAttrValue,
                                  float paramValue, float shieldAttachUnit);

protected:
    // The value form in a given mode, with the current sign.
    float ValueForm(game::AmplifyType mode, float x) const;
    int ValueForm(game::AmplifyType mode, int x) const;
    // The damage kinds' result: the damage scaled by (1 + s*v).
    float AmplifyDamage(float damage) const { return damage + ValueForm(game::AmplifyType::Multiply, damage); }

private:
    void StartSoloTimer();
    void StartSharedCountdown();
    void BackoutStacks();
    // The attribute rows of the attribute form, with the current sign.
    void ChangeAttribute(AvatarBaseVo& block);

    // The block each held stack changed, oldest first: a stack is taken back from the block it
    // changed, even when the caster has been given another record since.
    std::vector<std::shared_ptr<AvatarBaseVo>> stackBlocks_;
};

using PassiveBasePtr = std::shared_ptr<PassiveBase>;

}  // namespace game
