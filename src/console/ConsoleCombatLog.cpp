/*
 * Matches the texts floating over the battle with the damage events that explain them. Each Note
 * first subscribes to combatants it does not know yet, then compares the screen with the texts of
 * the previous Note and logs the new ones. Damage callbacks fill hits_ between notes, and LineOf
 * searches it to find who dealt a number. Unit pointers in hits_ are only compared, never
 * followed, so an entry may outlive its unit.
 */
#include "console/ConsoleCombatLog.h"

#include <algorithm>
#include <cmath>

#include "battle/actor/ActorController.h"
#include "battle/flow/CombatStage.h"
#include "battle/ui/FloatTipsText.h"
#include "combat/Health.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/unit/Unit.h"
#include "console/ConsoleBattlePanel.h"
#include "console/ConsoleView.h"

namespace game {
namespace {
// Hits remembered to name the source of the numbers that show for them a few frames later.
constexpr std::size_t kHitsKept = 64;
// Allowed difference on each axis when a text's start is compared with a combatant's position, as
// both are floats.
constexpr float kSamePlace = 0.01f;
constexpr const char* kMiss = "MISS";

const Unit* UnitOf(const ActorController* actor) { return actor ? actor->GetUnit() : nullptr; }

// The floating text component an element belongs to: on its object or one above it.
const FloatTipsText* TipOf(const platform::SceneObject* object) {
    // The search starts at the object itself, so the nearest component wins.
    for (; object; object = object->Parent())
        if (const auto* tip = object->GetComponent<FloatTipsText>()) return tip;
    return nullptr;
}

// The combatant a floating text rises from: the one it follows, else the one standing where it started.
const ActorController* TargetOf(const FloatTipsText& tip, const std::vector<const ActorController*>& actors) {
    // With an object to follow, position is ignored, and a text following something other than a
    // combatant gets no target. Otherwise the first match in the order of `actors` wins.
    const platform::SceneObject* follows = tip.avatarTrans.Get();
    for (const ActorController* actor : actors) {
        const platform::SceneObject* object = actor->gameObject();
        const platform::Vector3 at = object->Position();
        const bool there = std::abs(at.x - tip.worldPos.x) < kSamePlace && std::abs(at.y - tip.worldPos.y) < kSamePlace &&
                           std::abs(at.z - tip.worldPos.z) < kSamePlace;
        if (follows ? object == follows : there) return actor;
    }
    return nullptr;
}

// Digits only: an empty text or one with a sign such as "+60" is not a number.
bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A heal shows in green.
bool Green(const platform::Color& color) { return color.g > 0.5f && color.r < 0.5f && color.b < 0.5f; }

// An empty result means no name could be found, which makes LineOf fall back on Targeting.
std::string NameOfUnit(ICombatUnit* unit) {
    const AvatarUnitBase* avatar = unit ? unit->AsAvatarUnit() : nullptr;
    const auto* actor = avatar ? dynamic_cast<const ActorController*>(avatar->AnimationActionController) : nullptr;
    return actor ? ConsoleBattlePanel::NameOf(*actor) : std::string();
}

// A live combatant of the other side that targets `target`: the likely source of a text no hit explains.
std::string Targeting(const ActorController& target) {
    CombatStage* stage = CombatStage::Find();
    if (!stage) return {};
    for (const ActorController* actor : ConsoleBattlePanel::Actors(*stage)) {
        const AvatarUnitBase* unit = actor->AvatarUnit;
        if (!unit || !unit->CombatTargetAssigner || actor->Record()->IsMonster == target.Record()->IsMonster ||
            (unit->Health && unit->Health->IsDead()))
            continue;
        for (ICombatUnit* aim : unit->CombatTargetAssigner->Targets)
            if (aim && aim->AsAvatarUnit() == target.AvatarUnit) return ConsoleBattlePanel::NameOf(*actor);
    }
    return {};
}
}  // namespace

// The callbacks capture `this`, so they must be removed before the log goes; units already gone
// are skipped.
ConsoleCombatLog::~ConsoleCombatLog() {
    for (auto& watch : watches_)
        if (Unit* unit = watch.unit.Get()) unit->OnTookDamage().Remove(watch.token);
}

void ConsoleCombatLog::Listen() {
    std::erase_if(watches_, [](const Watch& watch) { return !watch.unit; });
    CombatStage* stage = CombatStage::Find();
    if (!stage) return;
    for (const ActorController* actor : ConsoleBattlePanel::Actors(*stage)) {
        Unit* unit = actor->GetUnit();
        // This runs at every Note, and a second subscription to the same unit would record its
        // hits twice.
        if (!unit || std::any_of(watches_.begin(), watches_.end(), [unit](const Watch& w) { return w.unit.Get() == unit; }))
            continue;
        const int token = unit->OnTookDamage().Add(
            [this, unit](const DamageInfoPtr& record, ICombatUnit* source) { Took(*unit, record, source); });
        watches_.push_back({platform::Weak<Unit>(unit), token});
    }
}

void ConsoleCombatLog::Took(const Unit& target, const DamageInfoPtr& record, ICombatUnit* source) {
    if (!record) return;
    // Absorbed and health damage are kept as separate hits: 300 absorbed and 59.6 dealt give 300,
    // then 60. An amount that rounds to zero is skipped.
    for (const float amount : {record->AbsorbShield, record->Damage}) {
        const int shown = static_cast<int>(std::abs(std::lround(amount)));
        if (shown == 0) continue;
        hits_.push_back({&target, NameOfUnit(source), shown, record->IsCritical});
        if (hits_.size() > kHitsKept) hits_.pop_front();
    }
}

std::string ConsoleCombatLog::LineOf(const std::string& text, const ActorController* target, bool heal) const {
    const std::string name = target ? ConsoleBattlePanel::NameOf(*target) : std::string("?");
    if (heal) return "[green]" + name + " +" + text + "[/]";
    // The latest hit on the target, of the number's size when the text is a number.
    const Unit* unit = UnitOf(target);
    const Hit* hit = nullptr;
    // Newest first: after hits of 60 and then 120, the text "60" passes over the 120, while a text
    // that is no number takes the 120's source. Without a unit the loop does not run.
    for (auto it = hits_.rbegin(); it != hits_.rend() && unit; ++it)
        if (it->target == unit && (!IsNumber(text) || std::to_string(it->amount) == text)) {
            hit = &*it;
            break;
        }
    std::string source = hit ? hit->source : std::string();
    // Also reached when a hit was found but its dealer had no name.
    if (source.empty() && target) source = Targeting(*target);
    const std::string kind = text == kMiss                       ? "闪避"
                             : hit && hit->critical && IsNumber(text) ? "暴击 " + text
                                                                  : text;
    if (!target) return kind;
    return (source.empty() ? "" : source + " ") + "→ " + name + " " + kind;
}

void ConsoleCombatLog::Note(const std::vector<platform::ScreenElement>& screen) {
    // The stage is looked for only while the combat screen or a floating text shows.
    if (std::none_of(screen.begin(), screen.end(), [](const platform::ScreenElement& e) {
            return e.floating || ScreenNameOf(e.path) == ConsoleBattlePanel::kCombatScreen;
        })) {
        // Forgetting the old texts lets the same object and text be logged again when the battle
        // display returns.
        shown_.clear();
        return;
    }
    Listen();
    CombatStage* stage = CombatStage::Find();
    const auto actors = stage ? ConsoleBattlePanel::Actors(*stage) : std::vector<const ActorController*>();
    std::set<std::pair<const platform::SceneObject*, std::string>> shown;
    for (const auto& e : screen) {
        if (!e.floating || e.text.empty()) continue;
        const std::string text = PlainText(e.text);
        // The text is part of the key, so an object that changes its text is logged again, while
        // an unchanged one is logged once however many notes it stays.
        auto key = std::make_pair(e.object, text);
        if (!shown_.count(key)) {
            const FloatTipsText* tip = TipOf(e.object);
            Log(LineOf(text, tip ? TargetOf(*tip, actors) : nullptr, Green(e.color)));
        }
        shown.insert(std::move(key));
    }
    // Replaced rather than merged, so a text missing from one note counts as new when it
    // reappears.
    shown_ = std::move(shown);
}

// The copy into fresh_ must come before the move into kept_. Only kept_ is bounded; fresh_ grows
// until TakeFresh empties it.
void ConsoleCombatLog::Log(std::string line) {
    fresh_.push_back(line);
    kept_.push_back(std::move(line));
    if (kept_.size() > kKept) kept_.pop_front();
}

std::vector<std::string> ConsoleCombatLog::TakeFresh() { return std::exchange(fresh_, {}); }

}  // namespace game
