/*
 * Builds sample passives with fixed values and runs them through one PassiveSkillManager. The
 * static Create methods go through Sample for the common fields and then set what their kind needs
 * in addition. The Test methods add such samples to the manager and call one of its processing
 * steps; those that take an actor first put the manager into the actor's unit. The manager is
 * shared by all the tests, and they take nothing out of it again.
 */
#include "sandbox/combat/PassiveSkillTester.h"

#include <string>

#include "combat/ability/AvatarUnitBase.h"
#include "combat/ports/AnimationActionController.h"

namespace game {

namespace {

constexpr float SampleHit = 100;

// A Buff passive of kind T with the sample's fields; Init as the sandbox runs it.
template <typename T>
std::shared_ptr<T> Sample(int id, std::string name, AmplifyType mode, AttrType attr, float value, int countMax,
                          AnimationActionController* caster) {
    // Init runs on the bare object before any field below is set, so it can't see these values,
    // and they have the last word over whatever it assigns.
    auto passive = std::make_shared<T>();
    passive->Init();
    passive->Id = id;
    passive->Name = std::move(name);
    passive->Lv = 1;
    passive->ClassName = platform::TypeName<T>();
    passive->AffectType = AffectType::Buff;
    passive->AmplifyType = mode;
    passive->AffectAttrType = attr;
    passive->AffectAttrValue = value;
    passive->AffectCountMax = countMax;
    // The caster may be null, as it is for the attack-damage sample; the other Create methods pass
    // on what they are given.
    passive->Caster = PassiveBase::ActorHandle(caster);
    return passive;
}

}  // namespace

PassiveSkillTester::PassiveSkillTester() : passiveSkillManager(std::make_shared<PassiveSkillManager>(nullptr)) {}

std::shared_ptr<AttackDamageAmplify> PassiveSkillTester::CreateAttackDamageAmplify() {
    return Sample<AttackDamageAmplify>(1, "锐利", AmplifyType::Multiply, AttrType::AttackDamage, 1, 1, nullptr);
}

std::shared_ptr<DefeatAmplify> PassiveSkillTester::CreateHarvestDefeatAmplify(AnimationActionController* caster) {
    return Sample<DefeatAmplify>(2, "收割", AmplifyType::ADD, AttrType::HP, 100, 1, caster);
}

// On top of the common fields this one is limited in time, with a Duration of 10, and may count up
// to 3. Each call returns a separate object, though all of them carry Id 3.
std::shared_ptr<DefeatAmplify> PassiveSkillTester::CreatePursuitDefeatAmplify(AnimationActionController* caster) {
    auto passive = Sample<DefeatAmplify>(3, "乘胜追击", AmplifyType::ADD, AttrType::AttackPercent, 1, 3, caster);
    passive->IsTimeSolo = true;
    passive->Duration = 10;
    return passive;
}

std::shared_ptr<AttackWhenDamagedAmplify> PassiveSkillTester::CreateAttackWhenDamagedAmplify(
    AnimationActionController* caster) {
    return Sample<AttackWhenDamagedAmplify>(4, "专注", AmplifyType::ADD, AttrType::CriticalRate, 0.2f, 5, caster);
}

// The caller chooses the attribute, the threshold and the side of it that qualifies; the amount
// stays 0.2. With isGE true and 0.9 the condition is health at or above 90 %.
std::shared_ptr<HealthSatisfyAmplify> PassiveSkillTester::CreateHealthSatisfyAmplify(AnimationActionController* caster,
                                                                                     AttrType attrType, bool isGE,
                                                                                     float paramValue) {
    auto passive = Sample<HealthSatisfyAmplify>(5, "激励", AmplifyType::ADD, attrType, 0.2f, 1, caster);
    passive->IsGE = isGE;
    passive->ParamValue = paramValue;
    return passive;
}

// The sample is tied to two reactions, Evaporate and Thaw, and lasts 12; attribute and amount come
// from the caller.
std::shared_ptr<ReactionAmplify> PassiveSkillTester::CreateReactionAmplify(AnimationActionController* caster,
                                                                           AttrType attrType, float value) {
    auto passive = Sample<ReactionAmplify>(6, "冰火盛宴", AmplifyType::ADD, attrType, value, 1, caster);
    passive->Duration = 12;
    passive->ContextReactionTypes = {ReactionType::Evaporate, ReactionType::Thaw};
    return passive;
}

// Multiplies damage in the context of the two listed elements, water and fire; no duration is set
// here.
std::shared_ptr<StampDamageAmplify> PassiveSkillTester::CreateStampDamageAmplify(AnimationActionController* caster,
                                                                                 float value) {
    auto passive = Sample<StampDamageAmplify>(7, "水火缠绵", AmplifyType::Multiply, AttrType::Damage, value, 1, caster);
    passive->ContextElementalTypes = {ElementalType::Water, ElementalType::Fire};
    return passive;
}

// One object is added three times, not three equal ones, so this exercises how the manager treats
// a repeated passive. TestDefeatAmplify does the opposite with two separate pursuit objects.
float PassiveSkillTester::TestAttackDamageAmplify() {
    auto sample = CreateAttackDamageAmplify();
    for (int i = 0; i < 3; ++i) passiveSkillManager->AddPassiveSkill(sample);
    return passiveSkillManager->AmplifyAttackDamage(SampleHit);
}

// The manager goes into the actor's unit before anything is added or processed, so the unit and
// this driver work on the same set of passives.
void PassiveSkillTester::TestDefeatAmplify(AnimationActionController* caster) {
    UseOn(caster);
    passiveSkillManager->AddPassiveSkill(CreateHarvestDefeatAmplify(caster));
    passiveSkillManager->AddPassiveSkill(CreatePursuitDefeatAmplify(caster));
    passiveSkillManager->AddPassiveSkill(CreatePursuitDefeatAmplify(caster));
    passiveSkillManager->ProcessDefeatAmplify();
}

// Both samples share the threshold 0.9 but take opposite sides of it, so at a given health only
// one condition holds: at 95 % the critical rate, at 50 % the life steal.
void PassiveSkillTester::TestHealthSatisfyAmplify(AnimationActionController* caster) {
    UseOn(caster);
    passiveSkillManager->AddPassiveSkill(CreateHealthSatisfyAmplify(caster, AttrType::CriticalRate, true, 0.9f));
    passiveSkillManager->AddPassiveSkill(CreateHealthSatisfyAmplify(caster, AttrType::Suck, false, 0.9f));
    passiveSkillManager->ProcessHealthSatisfyAmplify();
}

// This replaces the manager the unit had. With no actor or no unit it does nothing, and the
// calling test still runs on the driver's own manager.
void PassiveSkillTester::UseOn(AnimationActionController* caster) {
    if (caster && caster->AvatarUnit) caster->AvatarUnit->PassiveSkillManager = passiveSkillManager;
}

}  // namespace game
