#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Rescales a UI hierarchy by `factor` once: layout element sizes, rectangles (only the axes no
// line layout group of the parent controls; none under a grid group), layout group margins,
// cells and spacing, font sizes and best-fit sizes. Children whose names end with "~" are left
// out, with their subtrees.
class UiRectResizerHandler : public platform::Component {
public:
    float factor = 2;
    bool needSetDirty = true;  // kept from the data; not read
    bool needDestory = false;

    // Rescales the object's hierarchy, then removes this component at once when `needDestory` is set.
    void Action();
    void UpdateScale(platform::SceneObject* node = nullptr);
    void HandleThisUiRect(platform::SceneObject* node);

    // Settings: "factor", "needSetDirty", "needDestory".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
