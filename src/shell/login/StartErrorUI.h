#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class StartErrorUIComps : public Comps<StartErrorUIComps> {
public:
    platform::Text* Text_Title = nullptr;
    platform::Text* Text_Info = nullptr;
    platform::Button* Button_NewGame = nullptr;

    static const BindingTable<StartErrorUIComps>& Table();
};

// Shown when the start-up loading fails (design tables that cannot be loaded, a save that cannot
// be read and has no usable backup): the reason stays on screen and the game goes no further.
// For saves it also offers a new game, which starts only once the player confirms the question.
class StartErrorUI : public BaseUI {
public:
    using NewGame = std::function<void()>;
    static inline const ComponentUIAttribute componentUI{"StartErrorUI", "Login", false};

    void Init() override;
    // [the reason, optionally what starts a new game]
    // The reason shown, and what starting a new game does when the save cannot be read.
    struct Args {
        std::string info;
        NewGame newGame{};
    };
    void SetData(const Args& args);

    std::unique_ptr<StartErrorUIComps> comps;

private:
    void OnNewGameClick();

    NewGame newGame_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<StartErrorUI> = &StartErrorUI::componentUI;

}  // namespace game
