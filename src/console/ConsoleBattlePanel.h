#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleView.h"

namespace game {

class ActorController;
class CombatStage;

// The battle as a player follows it, read from the battle's stage and the combat screen: a row per
// combatant, heroes then monsters in seat order (its name from its design row, health, shield,
// anger, element gauges, a mark when the other side targets it, fallen ones greyed), and a line per
// skill button (name, anger cost, cooldown or "ready", auto-cast). Rows fit 80 columns.
class ConsoleBattlePanel {
public:
    static constexpr const char* kCombatScreen = "CombatUI";
    static constexpr int kBarCells = 10;

    // The panel's lines while the combat screen is on `view` and a battle is on stage; none else.
    static std::vector<std::string> Lines(const ConsoleView& view);
    // One combatant's row: "◎曜辰     生命 [████████░░] 960/1200  怒气 150/200  水".
    static std::string Row(const ActorController& actor, bool targeted);
    // The skill buttons of the combat screen: "skill E4 雷鸣斩  怒气 100  ready  auto off".
    static std::vector<std::string> SkillLines(const ConsoleView& view);

    // A combatant's name from its hero or monster row ("?" when the tables have none), with its
    // seat number when another combatant on stage has the same name ("溪沫灵2").
    static std::string NameOf(const ActorController& actor);
    // The actors on stage, heroes then monsters, each side in seat order.
    static std::vector<const ActorController*> Actors(const CombatStage& stage);
    // "[██████░░░░]" for `part` of `whole`.
    static std::string Bar(float part, float whole);
    // The display columns of a UTF-8 text: East Asian wide characters take two.
    static int Columns(std::string_view text);
};

}  // namespace game
