#pragma once
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class StoryUIComps : public Comps<StoryUIComps> {
public:
    static const BindingTable<StoryUIComps>& Table();
};

// The start screen that the application opens once the fonts are loaded: the story, the privacy
// consent and the platform login. Its elements and flow come with the login screens; for now it
// is the target of the start and shows nothing of its own.
class StoryUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"StoryUI", "Login", false};
};

template <>
inline const ComponentUIAttribute* kComponentUI<StoryUI> = &StoryUI::componentUI;

}  // namespace game
