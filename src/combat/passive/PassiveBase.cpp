/*
 * Applies and takes back the stacks of a passive skill. TakeEffect adds a stack through Amplify,
 * which changes the caster and remembers the block it used, and then starts or renews a timer.
 * When time runs out or the passive is stopped, BackoutStacks calls the same Amplify once for each
 * stack to remove. AffectStatus decides the direction: under TimeExpired the sign flips and
 * Amplify takes back, so the status has to be set before Amplify is called.
 */
#include "combat/passive/PassiveBase.h"

#include <algorithm>
#include <cmath>

#include "combat/EnumNames.h"
#include "combat/Rounding.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BlockAttr.h"
#include "combat/ports/AnimationActionController.h"
#include "config/ConfigManager.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace game {

namespace {

// Adding a float and subtracting it again can leave a tiny remainder; a result smaller than this
// counts as 0.
constexpr float Negligible = 1e-7f;
constexpr float SharedCountdownStep = 1.0f;

// The attributes whose change is written to the log before and after.
bool IsLoggedAttr(AttrType code) {
    return code == AttrType::Attack || code == AttrType::AttackPercent || code == AttrType::CriticalRate ||
           code == AttrType::Suck;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // placeholder cannot cause an endless loop.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Green(const std::string& text) { return "<color=green>" + text + "</color>"; }

}  // namespace

std::string PassiveBase::StatusName(game::AffectStatus status) {
    switch (status) {
        case AffectStatus::Nothing:
            return "Nothing";
        case AffectStatus::Working:
            return "Working";
        case AffectStatus::Completed:
            return "Completed";
        case AffectStatus::TimeExpired:
            return "TimeExpired";
    }
    return std::to_string(static_cast<int>(status));
}

void PassiveBase::Init() { AffectStatus = AffectStatus::Nothing; }

void PassiveBase::ConfigDynamic(int lv) {
    const auto& tables = *ConfigManager::Instance().tables;
    Lv = lv;
    // A level without a table row keeps the previous value, although Lv has already changed.
    if (auto level = tables.TbPassiveSkillLevel().Get(Id, lv)) AffectAttrValue = level->AffectAttrValue;
    RawDesc = tables.TbPassiveSkill().Get(Id)->Desc;
}

bool PassiveBase::IsSatisfied() { return true; }

// A Buff gives +1 while applying and -1 while taking back; another type gives -1 and then +1. The
// same add form therefore serves both directions.
int PassiveBase::GetSign() const {
    int sign = AffectType == game::AffectType::Buff ? 1 : -1;
    return AffectStatus == AffectStatus::TimeExpired ? -sign : sign;
}

float PassiveBase::ValueForm(game::AmplifyType mode, float x) const {
    const float sign = static_cast<float>(GetSign());
    // For a Buff with value 0.2 and x = 100, add mode gives the new total 100.2, while multiply
    // mode gives only the increment 20, to which AmplifyDamage adds the original 100.
    const float result = mode == AmplifyType::ADD ? x + sign * AffectAttrValue : AffectAttrValue * x * sign;
    return std::fabs(result) < Negligible ? 0.0f : result;
}

int PassiveBase::ValueForm(game::AmplifyType mode, int x) const {
    const float sign = static_cast<float>(GetSign());
    // The change is rounded before it is added, not the sum: a Buff of 2.5 adds 2 to a whole
    // attribute.
    if (mode == AmplifyType::ADD) return x + RoundHalfEvenToInt(sign * AffectAttrValue);
    const float product = AffectAttrValue * static_cast<float>(x) * sign;
    return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

float PassiveBase::Amplify(float val) { return ValueForm(AmplifyType, val); }

int PassiveBase::Amplify(int val) { return ValueForm(AmplifyType, val); }

void PassiveBase::Amplify() {
    if (AffectStatus == AffectStatus::TimeExpired) {
        // A stack applied while the caster had no record left no block behind, so there may be
        // nothing to take back. Otherwise the newest block is changed back and dropped; the
        // healing and anger cases below serve only for applying.
        if (stackBlocks_.empty()) return;
        auto block = std::move(stackBlocks_.back());
        stackBlocks_.pop_back();
        if (block) ChangeAttribute(*block);
        return;
    }
    auto* actor = Caster.Get();
    AvatarUnitBase* unit = actor ? actor->AvatarUnit : nullptr;
    if (!unit || !unit->CombatUnitVo()) return;
    const auto& record = *unit->CombatUnitVo();
    switch (AffectAttrType) {
        case AttrType::HP:
            unit->Heal(AffectAttrValue * (AffectType == game::AffectType::Buff ? 1.0f : -1.0f));
            break;
        // Multiply mode yields the amount to heal: a Buff of 0.1 with 2000 maximum health heals
        // 200, and a type other than Buff passes -200.
        case AttrType::HpPercent:
            unit->Heal(static_cast<float>(ValueForm(AmplifyType::Multiply, record.MaxHealth())));
            break;
        case AttrType::Anger:
            record.ExtraAttrVo->SetCurrentAnger(ValueForm(AmplifyType::ADD, record.ExtraAttrVo->CurrentAnger()));
            break;
        default:
            ChangeAttribute(*record.ExtraAttrVo);
    }
    // Recorded for every kind of change, heals included, and shared, so the block outlives a
    // change of the caster's record until this stack is taken back.
    stackBlocks_.push_back(record.ExtraAttrVo);
}

// Reads the attribute, runs it through the add form and writes it back, so the status at the time
// of the call decides between applying and taking back. An attribute that fits neither branch
// stays unchanged.
void PassiveBase::ChangeAttribute(AvatarBaseVo& block) {
    const bool logged = IsLoggedAttr(AffectAttrType);
    const auto passiveText = [this] {
        return " className: " + ClassName + " Lv: " + std::to_string(Lv) + " name: " + Name;
    };
    if (BlockAttr::IsInt(AffectAttrType)) {
        const int before = BlockAttr::GetInt(block, AffectAttrType);
        if (logged)
            GAME_LOG("Amplify before " + AttrTypeName(AffectAttrType) + ": " + std::to_string(before) +
                     passiveText());
        BlockAttr::SetInt(block, AffectAttrType, ValueForm(AmplifyType::ADD, before));
        if (logged)
            GAME_LOG("Amplify after " + AttrTypeName(AffectAttrType) + ": " +
                     std::to_string(BlockAttr::GetInt(block, AffectAttrType)));
    } else if (BlockAttr::IsFloat(AffectAttrType) || AffectAttrType == AttrType::ShieldFactor) {
        // ShieldFactor takes this float route whatever IsFloat answers for it.
        const float before = BlockAttr::GetFloat(block, AffectAttrType);
        if (logged)
            GAME_LOG("Amplify before " + AttrTypeName(AffectAttrType) + ": " + platform::ToText(before) +
                     (AffectAttrType == AttrType::AttackPercent ? passiveText() : std::string()));
        BlockAttr::SetFloat(block, AffectAttrType, ValueForm(AmplifyType::ADD, before));
        if (logged)
            GAME_LOG("Amplify after " + AttrTypeName(AffectAttrType) + ": " +
                     platform::ToText(BlockAttr::GetFloat(block, AffectAttrType)));
    }
}

void PassiveBase::TakeEffect() {
    GAME_LOG("TakeEffect, CurrentAffectCount: " + std::to_string(CurrentAffectCount) +
             " AffectCountMax: " + std::to_string(AffectCountMax) +
             " TimeElapsed: " + platform::ToText(TimeElapsed) + " Duration: " + platform::ToText(Duration));
    // At the cap the method returns before the timer code, so a refused stack does not restart a
    // shared countdown.
    if (CurrentAffectCount >= AffectCountMax || !IsSatisfied()) return;
    // Set before Amplify, because a status left at TimeExpired by an earlier stack would turn this
    // call into a take-back.
    AffectStatus = AffectStatus::Working;
    ++CurrentAffectCount;
    Amplify();
    if (Duration == 0) return;
    GAME_LOG("CurrentAffectCount: " + std::to_string(CurrentAffectCount) +
             " AffectStatus: " + StatusName(AffectStatus) + " IsTimeSolo: " + platform::ToText(IsTimeSolo));
    if (IsTimeSolo)
        StartSoloTimer();
    else
        StartSharedCountdown();
}

void PassiveBase::StartSoloTimer() {
    auto self = shared_from_this();
    // The callback needs the timer's id to remove its entry, but the id is known only after Once
    // returns; the shared int is filled in afterwards and read when the timer fires.
    auto id = std::make_shared<int>(0);
    timers.push_back(TimerHandle::Once(Duration, [self, id] {
        // For stacks to end one by one, BackoutBaseCurrentAffectCount has to be false. With true,
        // the first timer to fire takes back all stacks, and later ones find a count of 0 and
        // change nothing.
        self->BackoutAmplify();
        std::erase(self->timers, *id);
    }));
    *id = timers.back();
}

void PassiveBase::StartSharedCountdown() {
    // A countdown is already running, so the new stack only sets it back to the start, and all
    // stacks end together.
    if (!timers.empty()) {
        TimeElapsed = 0;
        return;
    }
    auto self = shared_from_this();
    auto id = std::make_shared<int>(0);
    timers.push_back(TimerHandle::AddTimer(SharedCountdownStep, [self, id] {
        self->TimeElapsed += SharedCountdownStep;
        // Time moves in whole steps, so a Duration of 2.5 ends on the third tick.
        if (self->TimeElapsed < self->Duration) return;
        self->AffectStatus = AffectStatus::Completed;
        self->BackoutAmplify();
        std::erase(self->timers, *id);
        // Cleared so that the next countdown starts from 0.
        self->TimeElapsed = 0;
    }));
    *id = timers.back();
}

void PassiveBase::BackoutAmplify() {
    AffectStatus = AffectStatus::TimeExpired;
    BackoutStacks();
}

void PassiveBase::BackoutStacks() {
    // One stack when the flag is off, and never below none.
    const int stacks = BackoutBaseCurrentAffectCount ? CurrentAffectCount : std::min(CurrentAffectCount, 1);
    // The number of turns was fixed before the loop, because CurrentAffectCount falls with each
    // turn: three stacks with the flag on give three take-backs and a count of 0.
    for (int i = 0; i < stacks; ++i) {
        Amplify();
        --CurrentAffectCount;
    }
}

void PassiveBase::StopTakeEffect() {
    if (AffectStatus == AffectStatus::Completed) return;
    AffectStatus = AffectStatus::TimeExpired;
    TimeElapsed = 0;
    // With no stack held this does nothing, so stopping a passive that never took effect leaves
    // the attributes alone.
    BackoutStacks();
    timers.clear();
}

void PassiveBase::Cleanup() {
    // The take-back uses the recorded blocks and not Caster, so it also works when the caster is
    // already gone.
    StopTakeEffect();
    Caster = nullptr;
}

std::string PassiveBase::DescFormat(const std::string& desc, AttrType attrType, float affectAttrValue,
                                    float paramValue, float shieldAttachUnit) {
    const bool flat = attrType == AttrType::HP || attrType == AttrType::Attack || attrType == AttrType::Defense ||
                      attrType == AttrType::ElementalMastery;
    // Flat attributes show a whole number, rounded down, so 12.9 reads 12; the others are shown as
    // a percentage.
    const std::string value = flat ? std::to_string(static_cast<int>(std::floor(affectAttrValue)))
                                   : UIUtils::PercentStr(affectAttrValue, "0", true);
    std::string text = desc;
    ReplaceAll(text, "{value}", Green(value));
    // A shield amount or parameter of 0 or less leaves its placeholder in the text as it stands.
    if (shieldAttachUnit > 0)
        ReplaceAll(text, "{shield_attach_unit}", Green(std::to_string(static_cast<int>(std::floor(shieldAttachUnit)))));
    if (paramValue > 0) ReplaceAll(text, "{param}", Green(UIUtils::PercentStr(paramValue, "0", true)));
    return text;
}

}  // namespace game
