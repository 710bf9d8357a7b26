#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Rescales a UI hierarchy by `factor` once: rectangles and font sizes. Children whose names end
// with "~" are left out, with their subtrees.
class UiRectResizerHandler : public platform::Component {
public:
    float factor = 2;
    bool needDestory = false;

    // Rescales the object's hierarchy, then removes this component when `needDestory` is set.
    void Action();
    void UpdateScale(platform::SceneObject* node = nullptr);
    void HandleThisUiRect(platform::SceneObject* node);

    // Settings: "factor", "needDestory".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
