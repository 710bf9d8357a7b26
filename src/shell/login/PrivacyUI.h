/*
 * Declares the privacy page and the set of widgets it owns, which Init creates and binds through
 * the table.
 */
#pragma once
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// Plain pointers to the template's widgets, null until the table has been applied to the page's
// transform.
class PrivacyUIComps : public Comps<PrivacyUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::Text* Text_Title_1 = nullptr;
    platform::Text* Text_Info = nullptr;
    platform::Button* Button_Ok = nullptr;
    platform::Text* Text_Ok = nullptr;

    static const BindingTable<PrivacyUIComps>& Table();
};

// The privacy-policy page opened from the story screen; its texts come from the template.
class PrivacyUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"PrivacyUI", "Login", false};

    void Init() override;

    // Empty until Init has run.
    std::unique_ptr<PrivacyUIComps> comps;
};

// Lets code that knows only the screen's type find its template description.
template <>
inline const ComponentUIAttribute* kComponentUI<PrivacyUI> = &PrivacyUI::componentUI;

}  // namespace game
