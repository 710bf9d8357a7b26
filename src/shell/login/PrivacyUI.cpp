/*
 * Binds the privacy page's widgets to their places in the template and lets the OK button close
 * the page.
 */
#include "shell/login/PrivacyUI.h"

#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(PrivacyUI::componentUI.path(), &PrivacyUIComps::Missing);
}  // namespace

const BindingTable<PrivacyUIComps>& PrivacyUIComps::Table() {
    using T = BindingTable<PrivacyUIComps>;
    // Built on the first call and shared afterwards. A row ties a field to its path below the
    // template's root, so renaming a node in the template means changing its path here.
    static const T table{
        T::Bind("Dimed", "Dimed", &PrivacyUIComps::Dimed),
        T::Bind("Text_Title", "Popup/Text_Title", &PrivacyUIComps::Text_Title),
        T::Bind("Text_Title_1", "Popup/Text_Title_1", &PrivacyUIComps::Text_Title_1),
        T::Bind("Text_Info", "Popup/Scroll View/Viewport/Content/Text_Info", &PrivacyUIComps::Text_Info),
        T::Bind("Button_Ok", "Popup/Button_Ok", &PrivacyUIComps::Button_Ok),
        T::Bind("Text_Ok", "Popup/Button_Ok/Text_Ok", &PrivacyUIComps::Text_Ok),
    };
    return table;
}

void PrivacyUI::Init() {
    // The widgets are bound first, because Button_Ok is null until then.
    comps = std::make_unique<PrivacyUIComps>();
    comps->Init(transform());
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    comps->Button_Ok->onClick.AddListener([this] { CloseSelf(); });
}

}  // namespace game
