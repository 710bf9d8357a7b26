/*
 * Writes the running battle as console text: a heading, a row per combatant with health bar, anger
 * and element gauges, a shield line where one stands, and the player's combat skills. Lines is the
 * entry; it asks Actors for the seated combatants, splits them into heroes and monsters to find
 * who is targeted, and hands each to Row and ShieldRow. Actors drops those without a record, which
 * lets these steps use Record() unchecked. SkillLines ties skills to the buttons in the view by
 * name, so a line can carry its button's id.
 */
#include "console/ConsoleBattlePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/actor/ActorController.h"
#include "battle/flow/CombatStage.h"
#include "battle/ui/UIStatus.h"
#include "combat/Health.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "console/ConsoleLayout.h"
#include "progression/manager/PlayerManager.h"
#include "progression/player/RoleVo.h"

namespace game {
namespace {
constexpr int kNameColumns = 10;
constexpr int kHealthColumns = 9;  // "1081/1200"
constexpr const char* kShield = "护盾 ";
constexpr const char* kTargetMark = "◎";

// Pads to display columns as TextWidth counts them, not to bytes, since a Chinese character takes
// several bytes. Text already too wide stays whole: without the max, a negative count would become
// a huge size_t.
std::string Padded(std::string text, int columns) {
    text.append(static_cast<std::size_t>(std::max(0, columns - TextWidth(text))), ' ');
    return text;
}

// Rounds to the nearest whole number and stops at zero: 1080.6 gives "1081", -3 gives "0".
std::string Amount(float value) { return std::to_string(std::lround(std::max(value, 0.0f))); }

// Whether a live combatant of the other side has `actor` among its targets.
bool Targeted(const ActorController& actor, const std::vector<const ActorController*>& others) {
    for (const ActorController* other : others) {
        const AvatarUnitBase* unit = other->AvatarUnit;
        // A unit without Health is not taken for dead here, unlike in Row.
        if (!unit || !unit->CombatTargetAssigner || (unit->Health && unit->Health->IsDead())) continue;
        for (ICombatUnit* target : unit->CombatTargetAssigner->Targets)
            if (target && target->AsAvatarUnit() == actor.AvatarUnit) return true;
    }
    return false;
}

// The element gauges the actor's status bar shows, by name: "水 火".
std::string Gauges(const ActorController& actor) {
    const UIStatus* bar = actor.GetUIStatus();
    if (!bar) return {};
    std::string names;
    for (const auto& icon : bar->elementalIcons)
        if (!icon.fading) names += (names.empty() ? "" : " ") + Consts::GetElementalName(icon.elementalType);
    return names;
}

// The item of the combat screen whose label starts with the skill's name.
const ConsoleItem* ButtonOf(const ConsoleView& view, const std::string& name) {
    // The prefix test accepts labels with more text after the name. The returned pointer leads
    // into view and is valid only as long as its items are.
    for (const auto& group : view.groups)
        if (group.name == ConsoleBattlePanel::kCombatScreen)
            for (const auto& item : group.items)
                if (IsControl(item.element) && item.label.compare(0, name.size(), name) == 0) return &item;
    return nullptr;
}

bool CombatScreenUp(const ConsoleView& view) {
    return std::any_of(view.groups.begin(), view.groups.end(),
                       [](const ConsoleGroup& group) { return group.name == ConsoleBattlePanel::kCombatScreen; });
}
}  // namespace

std::string ConsoleBattlePanel::Bar(float part, float whole) {
    // A whole of zero gives an empty bar instead of a division by zero, and the clamp keeps
    // overfull values inside the frame: 1300 of 1200 gives 1.
    const float share = whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0;
    // A sliver left shows as one cell: only an empty bar shows none.
    const int full = share > 0 ? std::max(1, static_cast<int>(std::lround(share * kBarCells))) : 0;
    std::string bar = "[";
    for (int i = 0; i < kBarCells; ++i) bar += i < full ? "█" : "░";
    return bar + "]";
}

namespace {
std::string RowName(const ActorController& actor) {
    const auto record = actor.Record();
    const auto& tables = ConfigManager::Instance().tables;
    if (!record || !tables) return "?";
    // Heroes and monsters have separate tables, so IsMonster must pick the table before the Id is
    // looked up.
    if (record->IsMonster) {
        const auto row = tables->TbMonster().GetOrDefault(record->Id);
        return row ? row->Name : "?";
    }
    const auto row = tables->TbHero().GetOrDefault(record->Id);
    return row ? row->Name : "?";
}
}  // namespace

std::string ConsoleBattlePanel::NameOf(const ActorController& actor) {
    std::string name = RowName(actor);
    const CombatStage* stage = CombatStage::Find();
    if (!stage || !actor.Record()) return name;
    // Compares RowName, not NameOf, which would recurse. Two actors named Slime on seats 0 and 2
    // become Slime1 and Slime3, while a unique name gets no number.
    for (const ActorController* other : Actors(*stage))
        if (other != &actor && RowName(*other) == name) return name + std::to_string(actor.Record()->Seat + 1);
    return name;
}

std::vector<const ActorController*> ConsoleBattlePanel::Actors(const CombatStage& stage) {
    std::vector<const ActorController*> actors;
    for (const auto* side : {&stage.leftCombatUnits, &stage.rightCombatUnits}) {
        std::vector<const ActorController*> seated;
        // Filtering comes before the sort, whose comparison reads Record() without a check.
        for (const ActorController* actor : *side)
            if (actor && actor->Record()) seated.push_back(actor);
        std::stable_sort(seated.begin(), seated.end(), [](const ActorController* a, const ActorController* b) {
            return a->Record()->Seat < b->Record()->Seat;
        });
        // Appending side by side keeps the left side ahead of the right, so seats are compared
        // within a side only.
        actors.insert(actors.end(), seated.begin(), seated.end());
    }
    return actors;
}

std::string ConsoleBattlePanel::Row(const ActorController& actor, bool targeted) {
    const auto record = actor.Record();
    const Health* health = actor.AvatarUnit ? actor.AvatarUnit->Health : nullptr;
    const float current = health ? health->CurValue() : 0, most = health ? health->MaxValue : 0;
    // No Health counts as fallen; current and most are then 0, which gives an empty bar and "0/0".
    const bool fallen = !health || health->IsDead();
    std::string row = (targeted && !fallen ? kTargetMark : " ") + Padded(NameOf(actor), kNameColumns) +
                      Bar(current, most) + " " + Padded(Amount(current) + "/" + Amount(most), kHealthColumns) + " ";
    if (fallen) return "[grey]" + row + "(fallen)[/]";
    row += "怒气 " + std::to_string(record->CurrentAnger) + "/" + std::to_string(record->MaxAnger());
    if (const std::string gauges = Gauges(actor); !gauges.empty()) row += " " + gauges;
    return row;
}

std::string ConsoleBattlePanel::ShieldRow(const ActorController& actor) {
    const Health* health = actor.AvatarUnit ? actor.AvatarUnit->Health : nullptr;
    const auto& shield = actor.Record()->ShieldVo;
    if (!health || health->IsDead() || !shield || shield->Shield <= 0 || shield->CurrentShield <= 0) return {};
    // The mark and name take 1 + 10 columns in Row; spaces and the shield word fill the same 11
    // here, so both bars start in one column.
    return Padded("", 1 + kNameColumns - TextWidth(kShield)) + kShield + Bar(shield->CurrentShield, shield->Shield) +
           " " + Amount(shield->CurrentShield) + "/" + Amount(shield->Shield);
}

std::vector<std::string> ConsoleBattlePanel::SkillLines(const ConsoleView& view) {
    const auto& player = PlayerManager::Instance().PlayerVo;
    if (!player || !player->RoleVo) return {};
    std::vector<std::string> lines;
    for (const auto& skill : player->RoleVo->CombatSkills) {
        const auto& row = skill ? skill->SkillConfig() : nullptr;
        if (!row) continue;
        // A skill with no matching button is still listed, without an id.
        const ConsoleItem* button = ButtonOf(view, row->Name);
        const auto& level = skill->SkillLevel();
        char cooldown[32] = "ready";
        // One decimal is shown: 2.34 gives "cooldown 2.3s", and 0.04 gives "cooldown 0.0s" rather
        // than "ready".
        if (skill->cd > 0) std::snprintf(cooldown, sizeof cooldown, "cooldown %.1fs", skill->cd);
        lines.push_back("skill " + (button ? button->id + " " : std::string()) + row->Name + "  怒气 " +
                        std::to_string(level ? level->Cost : 0) + "  " + cooldown + "  auto " +
                        (skill->AutoCast ? "on" : "off"));
    }
    return lines;
}

std::vector<std::string> ConsoleBattlePanel::Lines(const ConsoleView& view) {
    CombatStage* stage = CombatStage::Find();
    // A stage alone isn't enough: the view must show the combat screen too.
    if (!stage || !CombatScreenUp(view)) return {};
    const auto actors = Actors(*stage);
    if (actors.empty()) return {};
    std::vector<const ActorController*> heroes, monsters;
    // The split goes by IsMonster, not by left and right, so that each actor is checked against
    // the targets of the other kind.
    for (const ActorController* actor : actors) (actor->Record()->IsMonster ? monsters : heroes).push_back(actor);
    std::vector<std::string> lines{"battle:"};
    for (const ActorController* actor : actors) {
        lines.push_back("  " + Row(*actor, Targeted(*actor, actor->Record()->IsMonster ? heroes : monsters)));
        if (std::string shield = ShieldRow(*actor); !shield.empty()) lines.push_back("  " + std::move(shield));
    }
    for (auto& line : SkillLines(view)) lines.push_back("  " + std::move(line));
    return lines;
}

}  // namespace game
