#include "platform/ui/UiRebuildQueues.h"

#include <algorithm>
#include <utility>

#include "platform/core/ServiceRegistry.h"

#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutControllers.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
constexpr int kRebuildSystemOrder = 10;

bool Controls(const SceneObject& object) {
    const auto* group = object.GetComponent<LayoutGroup>();
    const auto* fitter = object.GetComponent<ContentSizeFitter>();
    return (group && group->enabled()) || (fitter && fitter->enabled());
}

// The outermost object of the unbroken chain of layout controllers above (and on) `object`.
SceneObject* LayoutRoot(SceneObject* object) {
    SceneObject* root = object;
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (!Controls(*o)) break;
        root = o;
    }
    return root;
}

// The world's two queues; the queues are worked off every frame from the first element queued.
struct Queues {
    std::vector<Weak<Component>> layout, graphic;
    bool hooked = false;
};
Queues& TheQueues() { return WorldState<Queues>(); }
std::vector<Weak<Component>>& LayoutEntries() { return TheQueues().layout; }
std::vector<Weak<Component>>& GraphicEntries() { return TheQueues().graphic; }

void Queue(std::vector<Weak<Component>>& queue, Component& element) {
    for (auto& entry : queue)
        if (entry.Get() == &element) return;
    queue.push_back(Weak<Component>(&element));
    if (!std::exchange(TheQueues().hooked, true))
        MainLoop::AddSystem({kRebuildSystemOrder, [](float, float) { UiRebuildQueues::WorkOff(); }});
}
}  // namespace

void UiRebuildQueues::MarkLayout(Component& element) { Queue(LayoutEntries(), element); }
void UiRebuildQueues::MarkGraphic(Component& element) { Queue(GraphicEntries(), element); }
const std::vector<Weak<Component>>& UiRebuildQueues::LayoutQueue() { return LayoutEntries(); }
const std::vector<Weak<Component>>& UiRebuildQueues::GraphicQueue() { return GraphicEntries(); }

// Lays out the root of every queued element and of every enabled layout controller (so a change
// of children is laid out in the frame it happens), each root once.
void UiRebuildQueues::WorkOff() {
    std::vector<SceneObject*> roots;
    auto addRoot = [&roots](SceneObject* object) {
        SceneObject* root = LayoutRoot(object);
        if (root && root->ActiveInHierarchy() && std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    };
    for (auto& entry : std::vector(LayoutEntries()))
        if (Component* element = entry.Get()) addRoot(element->gameObject());
    for (Component* controller : LayoutControllers::InSceneOrder()) addRoot(controller->gameObject());
    LayoutEntries().clear();
    GraphicEntries().clear();
    for (SceneObject* root : roots)
        if (auto* rect = root->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace platform
