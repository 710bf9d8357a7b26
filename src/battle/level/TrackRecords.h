#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace game {

class TriggerAction;

enum class TriggerType { None = 0, WillTrigger = 1, Pick = 2, Talk = 3, Combat = 4, TalkAndCombat = 5, Event = 6, Task = 7, Portal = 8 };
enum class PresentType { Initial = 0, BeTriggered = 1 };
enum class ActiveState { None = 0, Active = 1, Inactive = 2 };
enum class PickType { None = 0, Equip = 1, Buff = 2, Prop = 3 };
enum class ColorEnum { Blue = 0, Green = 1, Purple = 2, Red = 3, Yellow = 4 };
using PortalColor = ColorEnum;
enum class BuffAffectTarget { Self = 0, Enemy = 1 };

const char* TriggerTypeName(TriggerType type);
const char* PickTypeName(PickType type);

// The marker effects of a pick: placed effects (PickTemplate) or, in the scene's
// TriggerActionTemplate, the templates they are made from.
template <typename Effect>
struct PickEffects {
    Effect vfxEquip{};
    Effect vfxBuff{};
};
using PickTemplate = PickEffects<platform::SceneObject*>;

struct Pick {
    int pickId = 0;
    PickType pickType = PickType::None;
    ColorEnum color = ColorEnum::Blue;
    BuffAffectTarget buffAffectTarget = BuffAffectTarget::Self;
    PickTemplate templateInstance;
};

// The effects of a portal, placed or as templates (see PickEffects).
template <typename Effect>
struct PortalEffects {
    Effect vfxPortalOpen{};
    Effect vfxPortalIdle{};
    Effect vfxPortalClose{};
    Effect vfxPortalDestZone{};
};
using PortalTemplate = PortalEffects<platform::SceneObject*>;

// A portal: its effects and the jump it makes.
struct Portal {
    int portalStartIndex = 0;
    int portalDestIndex = 0;
    PortalColor portalColor = PortalColor::Blue;
    float portalPrepareTime = 0.5f;
    bool triggerPresentPortalDest = false;
    PortalTemplate templateInstance;

    // Open effect, then after 0.5 s the idle one; the destination zone too unless it waits for
    // the portal to fire.
    void Present() const;
    void PresentPortalDestVfx() const;
    void Close() const;
};

// One trigger along the track, as the scene's spawner lists it. The authoring operations build its
// trigger object under "TriggerActions" at its waypoint of the scene's smooth path.
struct TriggerActionConfig : std::enable_shared_from_this<TriggerActionConfig> {
    int waypointIndex = 0;
    PresentType presentType = PresentType::Initial;
    TriggerType triggerType = TriggerType::None;
    bool isTriggerPauseInCentre = false;
    Pick pick;
    int talkId = 0;
    int combatId = 0;
    Portal portal;
    bool willTrigger = false;
    std::vector<int> willTriggerWaypointList;
    bool willActiveInactive = false;
    float activeInactiveDelay = 0;
    ActiveState activeState = ActiveState::None;
    std::vector<platform::SceneObject*> activeInactiveList;
    platform::Weak<TriggerAction> triggerAction;

    // Reads the record's fields from a scene file by their names, enumerations as their integers,
    // "pick" and "portal" as objects of their fields; the objects of "activeInactiveList" are named
    // in the file and found by the trigger when it starts.
    void Configure(const nlohmann::json& settings);

    // Builds or rebuilds the trigger object; with `buildTemplate` its collider and marker effects
    // come from the scene's TriggerActionTemplate. A waypoint past the path's end moves to its last.
    void GenerateTrigger(bool buildTemplate = true);
    void UpdateTrigger();
    void UpdateWaypoint() { GenerateTrigger(false); }
    void RemoveTrigger();
    bool wasTriggerActionGenerated() const;
    void CheckWillTrigger();
};

}  // namespace game
