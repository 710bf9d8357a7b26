/*
 * Fills trigger records from settings and builds, refreshes or removes the scene objects that
 * stand for them. Configure reads the fields, with helpers for the pick and portal parts.
 * GenerateTrigger places an object on the path and links it with its record, and UpdateTrigger and
 * RemoveTrigger work through that link. The record holds its trigger weakly, so it does not keep
 * it alive.
 */
#include "battle/level/TrackRecords.h"

#include <nlohmann/json.hpp>

#include "battle/level/ObjectNames.h"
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

// The object under `key`, or an empty one when absent.
const nlohmann::json& Part(const nlohmann::json& settings, const char* key) {
    // Static, because a reference to it is returned and must outlive the call.
    static const nlohmann::json none = nlohmann::json::object();
    auto found = settings.find(key);
    if (found == settings.end()) return none;
    if (!found->is_object()) throw platform::JsonFieldError("expected an object").Within(key);
    return *found;
}

template <typename Read>
void Within(const char* key, Read read) {
    try {
        read();
    } catch (platform::JsonFieldError& e) {
        // Adds the key on the way out, so nested calls build the path to a bad value from the
        // inside outwards.
        throw e.Within(key);
    }
}

void ReadPick(const nlohmann::json& settings, Pick& pick) {
    using N = ObjectNames;
    // Passing the current value as fallback leaves a field as it was when its key is absent.
    pick.pickId = platform::JsonInput::Integer(settings, "pickId", pick.pickId, INT32_MIN, INT32_MAX);
    // The last argument is the highest value accepted, so an enumerator added after Prop is
    // refused until this bound moves.
    pick.pickType = N::ReadEnum(settings, "pickType", pick.pickType, PickType::Prop);
    pick.color = N::ReadEnum(settings, "color", pick.color, ColorEnum::Yellow);
    pick.buffAffectTarget = N::ReadEnum(settings, "buffAffectTarget", pick.buffAffectTarget, BuffAffectTarget::Enemy);
}

void ReadPortal(const nlohmann::json& settings, Portal& portal) {
    using platform::JsonInput;
    portal.portalStartIndex = JsonInput::Integer(settings, "portalStartIndex", portal.portalStartIndex, 0, INT32_MAX);
    portal.portalDestIndex = JsonInput::Integer(settings, "portalDestIndex", portal.portalDestIndex, 0, INT32_MAX);
    portal.portalColor = ObjectNames::ReadEnum(settings, "portalColor", portal.portalColor, PortalColor::Yellow);
    portal.portalPrepareTime = settings.value("portalPrepareTime", portal.portalPrepareTime);
    portal.triggerPresentPortalDest = settings.value("triggerPresentPortalDest", portal.triggerPresentPortalDest);
}

}  // namespace

void TriggerActionConfig::Configure(const nlohmann::json& settings) {
    using platform::JsonInput;
    using N = ObjectNames;
    // Fields are assigned as they are read, so an error part way leaves the earlier ones already
    // changed.
    waypointIndex = JsonInput::Integer(settings, "waypointIndex", waypointIndex, 0, INT32_MAX);
    presentType = N::ReadEnum(settings, "presentType", presentType, PresentType::BeTriggered);
    triggerType = N::ReadEnum(settings, "triggerType", triggerType, TriggerType::Portal);
    isTriggerPauseInCentre = settings.value("isTriggerPauseInCentre", isTriggerPauseInCentre);
    Within("pick", [&] { ReadPick(Part(settings, "pick"), pick); });
    talkId = JsonInput::Integer(settings, "talkId", talkId, INT32_MIN, INT32_MAX);
    combatId = JsonInput::Integer(settings, "combatId", combatId, INT32_MIN, INT32_MAX);
    Within("portal", [&] { ReadPortal(Part(settings, "portal"), portal); });
    willTrigger = settings.value("willTrigger", willTrigger);
    if (settings.contains("willTriggerWaypointList")) {
        // A list that is present replaces the old one, even when empty; an absent key keeps it.
        willTriggerWaypointList.clear();
        const auto& list = settings.at("willTriggerWaypointList");
        if (!list.is_array()) throw platform::JsonFieldError("expected a list").Within("willTriggerWaypointList");
        for (size_t i = 0; i < list.size(); ++i)
            Within("willTriggerWaypointList", [&] {
                // The temporary text lives until the call ends, so its c_str stays valid while an
                // error is being labelled.
                Within(("[" + std::to_string(i) + "]").c_str(),
                       [&] { willTriggerWaypointList.push_back(JsonInput::ToInteger<int>(list[i], 0, INT32_MAX)); });
            });
    }
    willActiveInactive = settings.value("willActiveInactive", willActiveInactive);
    activeInactiveDelay = settings.value("activeInactiveDelay", activeInactiveDelay);
    activeState = N::ReadEnum(settings, "activeState", activeState, ActiveState::Inactive);
}

void TriggerActionConfig::GenerateTrigger(bool buildTemplate) {
    portal.portalStartIndex = waypointIndex;
    platform::SceneObject* root = TriggersRoot();
    // A record whose trigger still exists reuses that object, so repeated calls do not pile up
    // duplicates.
    platform::SceneObject* object =
        triggerAction ? triggerAction->gameObject() : platform::SceneObject::Create("TriggerAction");
    object->SetName("TriggerAction" + std::to_string(waypointIndex));
    platform::WorldTransform::SetParent(*object, root, true);
    auto* path = FindInScene<platform::SmoothPath>();
    if (path) {
        const int count = static_cast<int>(path->waypoints.size());
        // An index past the end moves to the last waypoint: 12 on a path of 10 becomes 9. The
        // portal start and the object's name came from the old index, so both are set again. An
        // empty path skips this.
        if (waypointIndex >= count && count > 0) {
            waypointIndex = count - 1;
            portal.portalStartIndex = waypointIndex;
            object->SetName("TriggerAction" + std::to_string(waypointIndex));
        }
        platform::WorldTransform::SetPosition(*object, path->EvaluatePosition(static_cast<float>(waypointIndex)));
    }
    auto* trigger = object->GetOrAddComponent<TriggerAction>();
    // shared_from_this needs the record to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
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
    // Dropping the link makes wasTriggerActionGenerated answer false and the next GenerateTrigger
    // create a fresh object.
    triggerAction = {};
}

bool TriggerActionConfig::wasTriggerActionGenerated() const { return static_cast<bool>(triggerAction); }

void TriggerActionConfig::CheckWillTrigger() {
    // Sets the flag for this type and leaves it as it was for the others.
    if (triggerType == TriggerType::WillTrigger) willTrigger = true;
}

}  // namespace game
