#include "shell/home/HallPages.h"


namespace game::pages {
// Every feature screen of the hall is built now; a page added again while its screen is rebuilt
// provides itself here as a fallback (ScreenKinds::Provide<Page>(true)) and registers its template
// with GAME_CATALOG_TEMPLATE(Page::componentUI.path(), &HallPageComps::Missing).
void ProvideHallPages() {}

const BindingTable<HallPageComps>& HallPageComps::Table() {
    using T = BindingTable<HallPageComps>;
    static const T table{
        T::Bind("Background", "Background", &HallPageComps::Background),
        T::Bind("Text_Title", "Text_Title", &HallPageComps::Text_Title),
    };
    return table;
}

}  // namespace game::pages
