#pragma once
#include <memory>

#include "screens/abyss/AbyssTab.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"

namespace game {

// A stand-alone abyss screen that nothing opens (the tower is entered from the stage screen's
// tab): the floor, best floor and stones, and a challenge that needs no ticket. Its shop button
// only says the shop is not open; its reset button does nothing.
class AbyssUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"AbyssUI", "Abyss", false};

    void Init() override;
    // Arguments are ignored.
    void SetData();

    std::unique_ptr<AbyssUIComps> comps;
    std::shared_ptr<AbyssVo> abyssVo;

private:
    void OnChallenge();
};

template <>
inline const ComponentUIAttribute* kComponentUI<AbyssUI> = &AbyssUI::componentUI;

}  // namespace game
