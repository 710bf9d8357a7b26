#include "shell/home/HallPages.h"

#include "shell/ui/BindingCatalog.h"
#include "shell/ui/ScreenKinds.h"

namespace game::pages {
namespace {
template <typename Page>
bool Catalog() {
    return BindingCatalog::Register(Page::componentUI.path(), &HallPageComps::Missing);
}

const bool cataloged = Catalog<ShopUI>();
}  // namespace

void ProvideHallPages() {
    ScreenKinds::Provide<ShopUI>(true);
}

const BindingTable<HallPageComps>& HallPageComps::Table() {
    using T = BindingTable<HallPageComps>;
    static const T table{
        T::Bind("Background", "Background", &HallPageComps::Background),
        T::Bind("Text_Title", "Text_Title", &HallPageComps::Text_Title),
    };
    return table;
}

}  // namespace game::pages
