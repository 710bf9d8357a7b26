/*
 * Binds a pooled item cell to its elements and switches its marks, leaving the choice of what to
 * show to the caller. Config has to run first: it creates comps_ and caches the root components
 * that the setters and getters use. The setters tolerate an unbound cell, where they change at
 * most the stored flags. ResetEmptyCell records the cell's home and looks up the drop tag on it,
 * but moves nothing in the scene.
 */
#include "screens/equipment/SlotCell.h"

#include "platform/scene/ComponentRegistry.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/SwapableTag.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using SlotCellTable = BindingTable<SlotCellComps>;
PLATFORM_COMPONENT_KIND(SlotCell, "SlotCell");

// The cell's root takes the taps and drags: its frame image, the cell, a drag handle and a
// bring-to-front component, besides the elements of the table.
std::vector<ElementBinding> SlotCellMissing(const platform::SceneObject& root) {
    // The table covers the named child elements; the root's own components are added with an empty
    // path.
    auto missing = SlotCellComps::Missing(root);
    if (!root.GetComponent<platform::Image>()) missing.push_back({"SlotCell", "", "Image"});
    if (!root.GetComponent<SlotCell>()) missing.push_back({"SlotCell", "", "SlotCell"});
    if (!root.GetComponent<platform::DragHandle>()) missing.push_back({"SlotCell", "", "DragHandle"});
    if (!root.GetComponent<platform::BringToFront>()) missing.push_back({"SlotCell", "", "BringToFront"});
    return missing;
}
GAME_CATALOG_TEMPLATE(SlotCellComps::kTemplatePath, &SlotCellMissing);

// Changes just the alpha, so a tint set on the graphic survives the fade.
void Fade(platform::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}
}  // namespace

const SlotCellTable& SlotCellComps::Table() {
    static const SlotCellTable table{
        SlotCellTable::Bind("Item", "Item", &SlotCellComps::Item),
        SlotCellTable::Bind("Item_Count", "Item_Count", &SlotCellComps::Item_Count),
        SlotCellTable::Bind("Item_Lv", "Item_Lv", &SlotCellComps::Item_Lv),
        SlotCellTable::Bind("Item_Dressed", "Item_Dressed", &SlotCellComps::Item_Dressed),
        SlotCellTable::Bind("Stars", "Stars", &SlotCellComps::Stars),
        SlotCellTable::Bind("Star_Activie0", "Stars/Star/Star_Activie0", &SlotCellComps::Star_Activie0),
        SlotCellTable::Bind("Star_Activie1", "Stars/Star/Star_Activie1", &SlotCellComps::Star_Activie1),
        SlotCellTable::Bind("Star_Activie2", "Stars/Star/Star_Activie2", &SlotCellComps::Star_Activie2),
        SlotCellTable::Bind("Star_Activie3", "Stars/Star/Star_Activie3", &SlotCellComps::Star_Activie3),
        SlotCellTable::Bind("Star_Activie4", "Stars/Star/Star_Activie4", &SlotCellComps::Star_Activie4),
        SlotCellTable::Bind("Lock", "Lock", &SlotCellComps::Lock),
        SlotCellTable::Bind("Disabled", "Disabled", &SlotCellComps::Disabled),
        SlotCellTable::Bind("Selected", "Selected", &SlotCellComps::Selected),
    };
    return table;
}

void SlotCell::Config(platform::SceneObject* emptyCell) {
    // Has to come before the resets below, which reach the marks through comps_. A reused cell
    // gets a new binding here in place of its old one.
    comps_ = std::make_unique<SlotCellComps>();
    comps_->Init(gameObject());
    ResetEmptyCell(emptyCell);
    colorFrame_ = gameObject()->GetComponent<platform::Image>();
    dragHandle_ = gameObject()->GetComponent<platform::DragHandle>();
    moveToTop_ = gameObject()->GetComponent<platform::BringToFront>();
    Disabled(false);
    ScreenText::SetShown(comps_->Item_Dressed, false);
    stars = {comps_->Star_Activie0, comps_->Star_Activie1, comps_->Star_Activie2, comps_->Star_Activie3,
             comps_->Star_Activie4};
    // Needs the stars array filled just above, as the loop walks those pointers.
    UpdateStars(0);
    Selected(false);
    Locked(false);
}

// Records the home without reparenting, so callers move the object themselves. A change of home
// also drops the selected mark.
void SlotCell::ResetEmptyCell(platform::SceneObject* newEmptyCell) {
    emptyCell_ = platform::Weak<platform::SceneObject>(newEmptyCell);
    if (newEmptyCell) swapableTag_ = platform::Weak<SwapableTag>(newEmptyCell->GetComponent<SwapableTag>());
    Selected(false);
}

SwapableTag* SlotCell::swapableTag() const { return swapableTag_.Get(); }

void SlotCell::Selected(bool value) {
    // The flag is kept even while the cell is unbound; a later Config sets it back to false.
    _selected = value;
    if (comps_) ScreenText::SetShown(comps_->Selected, value);
}

void SlotCell::Locked(bool value) {
    _locked = value;
    if (comps_) ScreenText::SetShown(comps_->Lock, value);
}

// Keeps no flag, unlike the selected and locked marks, so a call before Config leaves no trace.
void SlotCell::Disabled(bool value) {
    if (comps_) ScreenText::SetShown(comps_->Disabled, value);
}

// A count of 3 shows stars 0 to 2 and hides 3 and 4. Zero or less hides them all and more than
// five shows all five, while starCount keeps the number as given.
void SlotCell::UpdateStars(int count) {
    starCount = count;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) ScreenText::SetShown(stars[i], i < count);
}

// Fades the frame and the icon; texts, stars and marks keep their own alpha.
void SlotCell::SetAlpha(float alpha) {
    Fade(colorFrame_, alpha);
    if (comps_) Fade(comps_->Item, alpha);
}

// With this off, a ray passes through the frame to what lies beneath, which a drag relies on to
// find its drop target.
void SlotCell::SetRaycastTarget(bool on) {
    if (colorFrame_) colorFrame_->raycastTarget = on;
}

}  // namespace game
