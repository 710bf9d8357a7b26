#pragma once
#include <memory>

#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class StartErrorUIComps : public Comps<StartErrorUIComps> {
public:
    platform::Text* Text_Title = nullptr;
    platform::Text* Text_Info = nullptr;

    static const BindingTable<StartErrorUIComps>& Table();
};

// Shown when the start-up loading fails (design tables that cannot be loaded, a save that cannot
// be read and has no usable backup): the reason stays on screen and the game goes no further.
class StartErrorUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"StartErrorUI", "Login", false};

    void Init() override;
    // [the reason]
    void SetData(const UIData& data) override;

    std::unique_ptr<StartErrorUIComps> comps;
};

template <>
inline const ComponentUIAttribute* kComponentUI<StartErrorUI> = &StartErrorUI::componentUI;

}  // namespace game
