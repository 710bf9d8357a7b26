#pragma once
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

// The feature screens that the home hall swipes between and that progression opens, as the empty
// pages of their templates: each shows its background and title only, until the screen itself is
// built (it then provides its own class under the page's name, and its page leaves this list).
namespace game::pages {

class HallPageComps : public Comps<HallPageComps> {
public:
    platform::Image* Background = nullptr;
    platform::Text* Text_Title = nullptr;

    static const BindingTable<HallPageComps>& Table();
};

class HallPage : public BaseUI {
public:
    // Pages swipe in and out silently.
    void Init() override {
        useAnchorPresetsStretchAll = true;
        isPlayPopAudio = false;
        isPlayCloseAudio = false;
    }
};

#define GAME_HALL_PAGE(Name, Module)                                                     \
    class Name : public HallPage {                                                       \
    public:                                                                              \
        static inline const ComponentUIAttribute componentUI{#Name, Module, false};      \
    };

#undef GAME_HALL_PAGE

// Provides every page above as the fallback class of its screen name (ScreenKinds).
void ProvideHallPages();

}  // namespace game::pages

namespace game {
}  // namespace game
