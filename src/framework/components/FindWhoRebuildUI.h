#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// A diagnostic that logs, each frame, which UI elements wait for a layout or a graphic rebuild.
// The queues are the UI toolkit's own rebuild queues, taken when the component is created.
class FindWhoRebuildUI : public platform::Component {
public:
    const std::vector<platform::Weak<platform::Component>>* m_LayoutRebuildQueue = nullptr;
    const std::vector<platform::Weak<platform::Component>>* m_GraphicRebuildQueue = nullptr;

    // "/Root/Panel/Label": the names from the root down to the object.
    static std::string getHierarchy(const platform::SceneObject* node);

    void Awake() override;
    void Update() override;

private:
    static void Report(const std::vector<platform::Weak<platform::Component>>* queue);
};

}  // namespace game
