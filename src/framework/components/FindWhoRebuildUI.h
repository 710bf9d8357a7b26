#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// A diagnostic that logs, each frame, which UI elements wait for a layout or a graphic rebuild.
// The queues are the UI toolkit's rebuild queues, handed to the component by whoever holds them.
class FindWhoRebuildUI : public platform::Component {
public:
    std::vector<platform::Weak<platform::Component>> m_LayoutRebuildQueue;
    std::vector<platform::Weak<platform::Component>> m_GraphicRebuildQueue;

    // "/Root/Panel/Label": the names from the root down to the object.
    static std::string getHierarchy(const platform::SceneObject* node);

    void Update() override;

private:
    static void Report(const std::vector<platform::Weak<platform::Component>>& queue);
};

}  // namespace game
