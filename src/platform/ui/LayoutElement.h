#pragma once
#include "platform/scene/Component.h"

namespace platform {

// Sizes a layout group gives its object: values below 0 are unset, so the object's own content
// decides (a nested group, an image's sprite, a text). Ignored elements are left where they are.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    // Settings: "ignoreLayout" and the six sizes by name.
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
