#pragma once
#include <functional>
#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/ElementBindings.h"

namespace game {

struct AbyssVo;

// The abyss floor panel: the stage screen's second tab and the dormant abyss screen.
class AbyssUIComps : public Comps<AbyssUIComps> {
public:
    platform::Button* Button_Shop = nullptr;
    platform::Text* Text_Shop = nullptr;
    platform::Text* Text_Abyss_Stone = nullptr;
    platform::Text* Text_Abyss_Record = nullptr;
    platform::Text* Text_Abyss = nullptr;
    platform::Text* Text_TotalTicket = nullptr;
    platform::Button* Button_Ok = nullptr;
    platform::Text* Text_Ok = nullptr;
    platform::Button* btnReset = nullptr;

    static const BindingTable<AbyssUIComps>& Table();

    // The current floor, the best record and the stones of the record.
    void DrawRecord(const AbyssVo& record);
};

// The player's abyss record, made (floor 1, no runes) and kept in the player record when the
// player has none yet; not saved here.
std::shared_ptr<AbyssVo> AbyssRecord();

// Challenges the record's floor (floor 1 below 2) from its first wave. Refused with a toast when
// the floor or its first wave is not in the tables, or, when `ticketed`, when the bag holds no
// ticket; false then, and nothing changed. `beforeChallenge` runs just before the challenge.
bool ChallengeAbyssFloor(bool ticketed, const std::function<void()>& beforeChallenge);

// The abyss tab of the stage screen, on the panel its template nests: the record's floor, best
// floor, stones and tickets; the challenge of the current floor for one ticket (the rune pick
// comes before the fight), the legend shop, and the floor reset after a question.
class AbyssTab {
public:
    // Binds the panel at `root` and wires its three buttons; once.
    void Init(platform::SceneObject* root);
    // Draws the panel from the record; the stage screen runs it whenever the tab shows.
    void ConfigAbyss();

    AbyssUIComps comps;
    std::shared_ptr<AbyssVo> abyssVo;

private:
    void OnChallenge();
    void OnReset();
};

}  // namespace game
