#pragma once
#include <string>
#include <vector>

#include "console/ConsoleView.h"

namespace game {

class ActorController;
class CombatStage;

// The battle as a player follows it, read from the battle's stage and the combat screen: a row per
// combatant, heroes then monsters in seat order (its name from its design row, health, shield,
// anger, element gauges, a mark when the other side targets it, fallen ones greyed), and a line per
// skill button (name, anger cost, cooldown or "ready", auto-cast). Rows fit the side panel of an
// 80-column terminal.
class ConsoleBattlePanel {
public:
    static constexpr const char* kCombatScreen = "CombatUI";
    static constexpr int kBarCells = 10;

    // The panel's lines while the combat screen is on `view` and a battle is on stage; none else.
    static std::vector<std::string> Lines(const ConsoleView& view);
    // One combatant's row, at most 52 columns (the side panel of an 80-column terminal has 54):
    // "◎曜辰      [████████░░] 960/1200  怒气 150/200 水 火"; a fallen one greyed with its empty
    // bar and "(fallen)".
    static std::string Row(const ActorController& actor, bool targeted);
    // The row below it while the combatant has a shield, its bar under the health bar:
    // "        护盾 [███░░░░░░░] 300/1000"; empty else.
    static std::string ShieldRow(const ActorController& actor);
    // The skill buttons of the combat screen: "skill E4 雷鸣斩  怒气 100  ready  auto off".
    static std::vector<std::string> SkillLines(const ConsoleView& view);

    // A combatant's name from its hero or monster row ("?" when the tables have none), with its
    // seat number when another combatant on stage has the same name ("溪沫灵2").
    static std::string NameOf(const ActorController& actor);
    // The actors on stage, heroes then monsters, each side in seat order.
    static std::vector<const ActorController*> Actors(const CombatStage& stage);
    // "[██████░░░░]" for `part` of `whole`.
    static std::string Bar(float part, float whole);
};

}  // namespace game
