#include "battle/level/TrackRecords.h"

#include "battle/level/SceneQuery.h"
#include "battle/level/TriggerAction.h"
#include "battle/level/TriggerActionTemplate.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/SmoothPath.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

constexpr const char* kTriggersRoot = "TriggerActions";

platform::SceneObject* TriggersRoot() {
    if (auto* root = platform::SceneObject::FindByName(kTriggersRoot)) return root;
    return platform::SceneObject::Create(kTriggersRoot);
}

}  // namespace

void TriggerActionConfig::GenerateTrigger(bool buildTemplate) {
    portal.portalStartIndex = waypointIndex;
    platform::SceneObject* root = TriggersRoot();
    platform::SceneObject* object =
        triggerAction ? triggerAction->gameObject() : platform::SceneObject::Create("TriggerAction");
    object->SetName("TriggerAction" + std::to_string(waypointIndex));
    platform::WorldTransform::SetParent(*object, root, true);
    auto* path = FindInScene<platform::SmoothPath>();
    if (path) {
        const int count = static_cast<int>(path->waypoints.size());
        if (waypointIndex >= count && count > 0) {
            waypointIndex = count - 1;
            portal.portalStartIndex = waypointIndex;
            object->SetName("TriggerAction" + std::to_string(waypointIndex));
        }
        platform::WorldTransform::SetPosition(*object, path->EvaluatePosition(static_cast<float>(waypointIndex)));
    }
    auto* trigger = object->GetOrAddComponent<TriggerAction>();
    trigger->actionConfig = shared_from_this();
    triggerAction = platform::Weak<TriggerAction>(trigger);
    if (!buildTemplate) return;
    if (auto* templ = FindInScene<TriggerActionTemplate>()) templ->BuildTemplate(*trigger, path);
}

void TriggerActionConfig::UpdateTrigger() {
    if (triggerAction) GenerateTrigger(true);
}

void TriggerActionConfig::RemoveTrigger() {
    if (auto* trigger = triggerAction.Get()) platform::SceneObject::DestroyImmediate(trigger->gameObject());
    triggerAction = {};
}

bool TriggerActionConfig::wasTriggerActionGenerated() const { return static_cast<bool>(triggerAction); }

void TriggerActionConfig::CheckWillTrigger() {
    if (triggerType == TriggerType::WillTrigger) willTrigger = true;
}

}  // namespace game
