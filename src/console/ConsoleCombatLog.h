#pragma once
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "combat/DamageInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScreenSnapshot.h"

namespace game {

class ActorController;
class ICombatUnit;
class Unit;

// The battle's floating combat texts as lines naming source, target and kind: "曜辰 → 史莱姆 60",
// "曜辰 → 史莱姆 暴击 120", "史莱姆 → 曜辰 闪避", a reaction's name, a heal in green. A text's target
// is the combatant it rises from; its source the one whose hit of that size the target last took
// (the log listens to the hits the combatants on stage take, and changes nothing), else one of the
// other side that targets it.
class ConsoleCombatLog {
public:
    static constexpr std::size_t kKept = 10;

    ConsoleCombatLog() = default;
    ConsoleCombatLog(const ConsoleCombatLog&) = delete;
    ConsoleCombatLog& operator=(const ConsoleCombatLog&) = delete;
    ~ConsoleCombatLog();

    // Listens to the combatants now on stage and logs the floating texts of `screen` that did not
    // show at the last note.
    void Note(const std::vector<platform::ScreenElement>& screen);
    // The last ten lines, oldest first.
    const std::deque<std::string>& Kept() const { return kept_; }
    // The lines logged since the last call.
    std::vector<std::string> TakeFresh();

    // The line for one floating text over `target` (null when it rises from no combatant).
    std::string LineOf(const std::string& text, const ActorController* target, bool heal) const;

private:
    struct Hit {
        const Unit* target = nullptr;
        std::string source;  // the dealer's name, empty when none
        int amount = 0;      // as the number shows it
        bool critical = false;
    };
    struct Watch {
        platform::Weak<Unit> unit;
        int token = 0;
    };

    void Listen();
    void Took(const Unit& target, const DamageInfoPtr& record, ICombatUnit* source);
    void Log(std::string line);

    std::vector<Watch> watches_;
    std::deque<Hit> hits_;  // the latest hits, newest last
    std::set<std::pair<const platform::SceneObject*, std::string>> shown_;
    std::deque<std::string> kept_;
    std::vector<std::string> fresh_;
};

}  // namespace game
