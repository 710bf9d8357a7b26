#pragma once
#include <memory>
#include <vector>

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

struct PickTemplate {
    platform::SceneObject* vfxEquip = nullptr;
    platform::SceneObject* vfxBuff = nullptr;
};

struct Pick {
    int pickId = 0;
    PickType pickType = PickType::None;
    ColorEnum color = ColorEnum::Blue;
    BuffAffectTarget buffAffectTarget = BuffAffectTarget::Self;
    PickTemplate templateInstance;
};

struct PortalTemplate {
    platform::SceneObject* vfxPortalOpen = nullptr;
    platform::SceneObject* vfxPortalIdle = nullptr;
    platform::SceneObject* vfxPortalClose = nullptr;
    platform::SceneObject* vfxPortalDestZone = nullptr;
};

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

// One trigger along the track, as the scene's spawner lists it.
struct TriggerActionConfig {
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
    TriggerAction* triggerAction = nullptr;
};

}  // namespace game
