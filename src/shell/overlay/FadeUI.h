#pragma once
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class FadeUIComps : public Comps<FadeUIComps> {
public:
    platform::Button* Dimed = nullptr;  // the full-screen dimmed background; a click does nothing
    platform::Text* Text_Tips = nullptr;

    static const BindingTable<FadeUIComps>& Table();
};

// A full-screen dimmed overlay in front of the scene's 3D models, opened and closed by class.
class FadeUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"FadeUI", "Components", false};
    static constexpr float ZOrder = -1500;

    void Init() override;

    static void FadeIn();
    static void FadeOut();

    std::unique_ptr<FadeUIComps> comps;
};

template <>
inline const ComponentUIAttribute* kComponentUI<FadeUI> = &FadeUI::componentUI;

}  // namespace game
