/*
 * Binds the elements of a stage cell and registers checks for the cell and page templates. A check
 * lists the bindings its prefab lacks; StageUI spawns both templates and fills the cells.
 */
#include "screens/stage/StagePage.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "screens/common/NestedBindings.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using StageCellTable = BindingTable<StageCellComps>;

// The cell's frame is its tap target.
std::vector<ElementBinding> StageCellMissing(const platform::SceneObject& root) {
    auto missing = StageCellComps::Missing(root);
    // The table lookup names the Frame element, and this adds a test for the image on it. Without
    // a Frame there is nothing to test, and the table's own check covers the absence.
    if (const platform::SceneObject* frame = root.Find("Frame")) AddRootMissing<platform::Image>(missing, *frame, "Frame");
    return missing;
}

std::vector<ElementBinding> StagePageMissing(const platform::SceneObject& root) {
    std::vector<ElementBinding> missing;
    // The page has no element table. What matters is the StagePage component on its root, since a
    // page without it is not taken into the strip.
    AddRootMissing<StagePage>(missing, root, "StagePage");
    return missing;
}

PLATFORM_COMPONENT_KIND(StagePage, "StagePage");
GAME_CATALOG_TEMPLATE(StageCellComps::kTemplatePath, &StageCellMissing);
GAME_CATALOG_TEMPLATE(StagePage::kTemplatePath, &StagePageMissing);
}  // namespace

const StageCellTable& StageCellComps::Table() {
    using C = StageCellComps;
    // Built once. Names must match the prefab letter for letter, Shodow included, and the sweep
    // texts are found below their slider.
    static const StageCellTable table{
        StageCellTable::Bind("Frame", "Frame", &C::Frame),
        StageCellTable::Bind("Glow", "Glow", &C::Glow),
        StageCellTable::Bind("Icon", "Icon", &C::Icon),
        StageCellTable::Bind("Shodow", "Shodow", &C::Shodow),
        StageCellTable::Bind("Text_Name", "Text_Name", &C::Text_Name),
        StageCellTable::Bind("Icon_New", "Icon_New", &C::Icon_New),
        StageCellTable::Bind("Icon_Lock", "Icon_Lock", &C::Icon_Lock),
        StageCellTable::Bind("Text_RequireLv", "Text_RequireLv", &C::Text_RequireLv),
        StageCellTable::Bind("SliderBar_Sweep", "SliderBar_Sweep", &C::SliderBar_Sweep),
        StageCellTable::Bind("SweepBg", "SliderBar_Sweep/SweepBg", &C::SweepBg),
        StageCellTable::Bind("Text_SweepTime", "SliderBar_Sweep/Text_SweepTime", &C::Text_SweepTime),
        StageCellTable::Bind("Text_Sweep", "SliderBar_Sweep/Text_Sweep", &C::Text_Sweep),
        StageCellTable::Bind("Focus", "Focus", &C::Focus),
    };
    return table;
}

}  // namespace game
