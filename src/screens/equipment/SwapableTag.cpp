/*
 * Turns template settings into a drop place's slot data and finds its marks on first use.
 * Configure has to run before the first Resolve, because the child paths are read once and then no
 * more. Start, isLock and Focus each call Resolve themselves, so they may come in any order after
 * that.
 */
#include "screens/equipment/SwapableTag.h"

#include <nlohmann/json.hpp>

#include "config/Consts.h"
#include "platform/scene/ComponentRegistry.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(SwapableTag, "SwapableTag");

// A drop cell is a frame that can be tapped and carries its tag.
std::vector<ElementBinding> EmptySlotMissing(const platform::SceneObject& root) {
    std::vector<ElementBinding> missing;
    if (!root.GetComponent<platform::Image>()) missing.push_back({"EmptySlot", "", "Image"});
    if (!root.GetComponent<platform::Button>()) missing.push_back({"EmptySlot", "", "Button"});
    if (!root.GetComponent<SwapableTag>()) missing.push_back({"EmptySlot", "", "SwapableTag"});
    return missing;
}
GAME_CATALOG_TEMPLATE(SwapableTag::kTemplatePath, &EmptySlotMissing);

template <typename T>
T* ChildComponent(const platform::SceneObject& root, const std::string& path) {
    // An empty path stands for a template without this mark and gives null, as does a child that
    // isn't found.
    if (path.empty()) return nullptr;
    platform::SceneObject* child = root.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void SwapableTag::Configure(const nlohmann::json& settings) {
    // Each field is its own default, so an absent key leaves it as it was. A value that can't be
    // converted to the field's type makes the JSON library throw.
    order = settings.value("order", order);
    slotWhere = settings.value("slotWhere", slotWhere);
    isStoreSlot = settings.value("isStoreSlot", isStoreSlot);
    lockIconPath_ = settings.value("lockIcon", lockIconPath_);
    focusPath_ = settings.value("focus", focusPath_);
    txtTypePath_ = settings.value("txtType", txtTypePath_);
}

void SwapableTag::Resolve() {
    if (resolved_) return;
    // Set before the search, so a mark that is missing isn't looked for again.
    resolved_ = true;
    const platform::SceneObject& root = *gameObject();
    lockIcon = ChildComponent<platform::Image>(root, lockIconPath_);
    focus = focusPath_.empty() ? nullptr : root.Find(focusPath_);
    txtType = ChildComponent<platform::Text>(root, txtTypePath_);
    frame = root.GetComponent<platform::Image>();
    button = root.GetComponent<platform::Button>();
}

void SwapableTag::Start() {
    Resolve();
    if (focus) focus->SetActive(false);
    // The range check leaves the label alone for grid cells, whose slotWhere is -1, and for types
    // beyond the name table.
    if (txtType && slotWhere >= 0 && slotWhere < static_cast<int>(Consts::EquipTypeStrs.size()))
        txtType->text = Consts::EquipTypeStrs[slotWhere];
}

void SwapableTag::isLock(bool value) {
    // The lock may be set before Start has run, when the icon pointer would still be null.
    Resolve();
    _isLock = value;
    if (lockIcon) lockIcon->gameObject()->SetActive(value);
}

void SwapableTag::Focus(bool shown) {
    Resolve();
    if (!focus) return;
    focus->SetActive(shown);
    // Moved last among its siblings so that the mark is drawn over them.
    if (shown) focus->SetAsLastSibling();
}

}  // namespace game
