/*
 * Ties the members of an ability slot to element paths in its template, through the one table that
 * Table() returns. Each path starts at Active, so the whole filled look hangs under that node. An
 * element renamed or moved in the template needs the same change here.
 */
#include "shell/overlay/AbilitySlotComps.h"

#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(AbilitySlotComps::TemplatePath, &AbilitySlotComps::Missing);
}  // namespace

const BindingTable<AbilitySlotComps>& AbilitySlotComps::Table() {
    using T = BindingTable<AbilitySlotComps>;
    using C = AbilitySlotComps;
    // Built on the first call and shared by later ones. The Stars list and the five Star_Activie
    // entries reach into the same node, Active/Stars.
    static const T table{
        T::Bind("Active", "Active", &C::Active),
        T::Bind("Icon", "Active/Icon", &C::Icon),
        T::BindAll("Stars", "Active/Stars", &C::Stars),
        T::BindNode("Star_Activie0", "Active/Stars/Star_Activie0", &C::Star_Activie0),
        T::BindNode("Star_Activie1", "Active/Stars/Star_Activie1", &C::Star_Activie1),
        T::BindNode("Star_Activie2", "Active/Stars/Star_Activie2", &C::Star_Activie2),
        T::BindNode("Star_Activie3", "Active/Stars/Star_Activie3", &C::Star_Activie3),
        T::BindNode("Star_Activie4", "Active/Stars/Star_Activie4", &C::Star_Activie4),
        T::Bind("Text_Lv", "Active/Text_Lv", &C::Text_Lv),
        T::Bind("Text_Name", "Active/Text_Name", &C::Text_Name),
        T::Bind("Type", "Active/Type", &C::Type),
        T::Bind("TypeIcon", "Active/Type/TypeIcon", &C::TypeIcon),
    };
    return table;
}

}  // namespace game
