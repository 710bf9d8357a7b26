#include "shell/login/StartErrorUI.h"

#include <string>

#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
const bool cataloged = BindingCatalog::Register(StartErrorUI::componentUI.path(), &StartErrorUIComps::Missing);
}  // namespace

const BindingTable<StartErrorUIComps>& StartErrorUIComps::Table() {
    using T = BindingTable<StartErrorUIComps>;
    static const T table{
        T::Bind("Text_Title", "Popup/Text_Title", &StartErrorUIComps::Text_Title),
        T::Bind("Text_Info", "Popup/Text_Info", &StartErrorUIComps::Text_Info),
    };
    return table;
}

void StartErrorUI::Init() {
    comps = std::make_unique<StartErrorUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
}

void StartErrorUI::SetData(const UIData& data) {
    if (!data.empty()) comps->Text_Info->text = std::any_cast<std::string>(data[0]);
}

}  // namespace game
