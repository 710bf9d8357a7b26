/*
 * Runs a track trigger from the moment something enters its volume until its object is switched
 * off. Entry starts a chain of delayed calls: wait until the waypoint's centre is reached, perhaps
 * pause the track, then perform the action chosen by the configured type. Level-wide effects go
 * through LevelMap, while marker and portal effects are toggled on the scene objects held in the
 * trigger's record. The flags isTriggering and wasTriggered carry state between these steps.
 */
#include "battle/level/TriggerAction.h"

#include "battle/level/DollyTrackController.h"
#include "battle/level/LevelMap.h"
#include "battle/level/ObjectNames.h"
#include "framework/utils/ActiveUtils.h"
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/input/WorldTransform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

// A delayed call on real time that does nothing once `owner` is gone.
void Later(platform::Component* owner, float seconds, std::function<void()> then) {
    // The callbacks passed here capture a raw `this`, so this check is what keeps them from
    // running on a destroyed component.
    platform::Weak<platform::Component> alive(owner);
    platform::Tweens::DelayedCall(
        seconds, [alive, then = std::move(then)] {
            if (alive) then();
        },
        true);
}

}  // namespace

// The enum value is the array index, so the names must stay in the order of TriggerType, and a new
// enumerator needs its name here.
const char* TriggerTypeName(TriggerType type) {
    static const char* names[] = {"None", "WillTrigger", "Pick", "Talk", "Combat", "TalkAndCombat", "Event", "Task", "Portal"};
    return names[static_cast<int>(type)];
}

const char* PickTypeName(PickType type) {
    static const char* names[] = {"None", "Equip", "Buff", "Prop"};
    return names[static_cast<int>(type)];
}

void Portal::Present() const {
    auto effects = templateInstance;
    ActiveUtils::SetActive(effects.vfxPortalOpen, true);
    // The tween can outlive these objects, since rebuilding the trigger removes its children, so
    // it holds weak references instead of the raw pointers.
    platform::Weak<platform::SceneObject> open(effects.vfxPortalOpen), idle(effects.vfxPortalIdle);
    platform::Tweens::DelayedCall(
        0.5f, [open, idle] {
            ActiveUtils::SetActive(open, false);
            ActiveUtils::SetActive(idle, true);
        },
        true);
    if (!triggerPresentPortalDest) PresentPortalDestVfx();
}

void Portal::PresentPortalDestVfx() const { ActiveUtils::SetActive(templateInstance.vfxPortalDestZone, true); }

void Portal::Close() const {
    ActiveUtils::SetActive(templateInstance.vfxPortalIdle, false);
    ActiveUtils::SetActive(templateInstance.vfxPortalDestZone, false);
    ActiveUtils::SetActive(templateInstance.vfxPortalClose, true);
}

// Without "actionConfig" the record keeps its defaults, which means type None.
void TriggerAction::Configure(const nlohmann::json& settings) {
    TriggerVolume::Configure(settings);
    auto found = settings.find("actionConfig");
    if (found == settings.end()) return;
    if (!found->is_object()) throw platform::JsonFieldError("expected an object").Within("actionConfig");
    try {
        actionConfig->Configure(*found);
        activeInactiveNames_ = ObjectNames::Read(*found, "activeInactiveList");
    } catch (platform::JsonFieldError& e) {
        // Adds the enclosing key, so an error in a nested field tells where it sits.
        throw e.Within("actionConfig");
    }
}

void TriggerAction::Start() {
    // A list already filled in takes precedence over the names read from the settings.
    if (actionConfig->activeInactiveList.empty())
        actionConfig->activeInactiveList = ObjectNames::FindAll(activeInactiveNames_);
    onEnter = [this] { OnTriggerActionEnter(); };
    onExit = [this] { OnTriggerActionExit(); };
    repeat = false;
}

void TriggerAction::After(float seconds, std::function<void()> then) { Later(this, seconds, std::move(then)); }

void TriggerAction::OnTriggerActionEnter() {
    // Cleanup clears this flag, so entering again while the delays still run does not start a
    // second chain.
    if (isTriggering) return;
    GAME_LOG("OnTriggerActionEnter");
    isTriggering = true;
    Process();
}

// With an arrival time of 1.5 s, a pausing trigger calls Pause at 1.5 s and acts at 1.7 s; one
// that does not pause acts at 1.5 s.
void TriggerAction::Process() {
    float delay = LevelMap::CalcTimeOfArriveWaypointCentre(actionConfig->waypointIndex);
    bool willPause = WillPauseInCentre();
    After(delay, [this, willPause] {
        if (!willPause) return ProcessTriggerAction(actionConfig->triggerType);
        if (auto* track = LevelMap::dollyTrackController()) track->Pause(false);
        GAME_LOG("willPause: True");
        After(ActionDelay, [this] { ProcessTriggerAction(actionConfig->triggerType); });
    });
}

bool TriggerAction::WillPauseInCentre() const {
    auto type = actionConfig->triggerType;
    // The condition covers both comparisons: WillTrigger and Pick follow the configured flag, and
    // every other type pauses.
    return type == TriggerType::WillTrigger || type == TriggerType::Pick ? actionConfig->isTriggerPauseInCentre : true;
}

void TriggerAction::ProcessTriggerAction(TriggerType type) {
    GAME_LOG(std::string("ProcessTriggerAction, triggerType: ") + TriggerTypeName(type));
    PlayPickUpVfx();
    switch (type) {
        case TriggerType::WillTrigger:
            ProcessWillTrigger(true);
            // This case returns early because ProcessWillTrigger has already presented the
            // waypoint list; the shared code below could present it a second time.
            ProcessActiveInactive();
            wasTriggered = true;
            return;
        case TriggerType::Pick: ProcessPick(actionConfig->pick); break;
        case TriggerType::Talk: ProcessTalk(); break;
        case TriggerType::Combat: ProcessCombat(); break;
        case TriggerType::Portal: ProcessPortal(); break;
        default: break;
    }
    ProcessActiveInactive();
    if (actionConfig->willTrigger && !actionConfig->willTriggerWaypointList.empty())
        LevelMap::PresentTriggers(actionConfig->willTriggerWaypointList);
    // Set after the switch because ProcessPick tests it and would otherwise skip its first run.
    wasTriggered = true;
}

void TriggerAction::ProcessWillTrigger(bool isCleanup) {
    if (actionConfig->willTriggerWaypointList.empty()) return;
    LevelMap::PresentTriggers(actionConfig->willTriggerWaypointList);
    if (isCleanup) Cleanup();
}

void TriggerAction::ProcessPick(const Pick& pick) {
    if (wasTriggered) return;
    GAME_LOG(std::string("ProcessPick pickType: ") + PickTypeName(pick.pickType) + " pickId: " + std::to_string(pick.pickId));
    Cleanup();
}

void TriggerAction::ProcessCombat() { LevelMap::RequestCombat(actionConfig->combatId); }

void TriggerAction::ProcessPortal() {
    LevelMap::SetDollyCartActive(false);
    const Portal& portal = actionConfig->portal;
    if (portal.triggerPresentPortalDest) portal.PresentPortalDestVfx();
    After(portal.portalPrepareTime, [this] {
        const Portal& p = actionConfig->portal;
        LevelMap::RequestPortal(p.portalStartIndex, p.portalDestIndex);
        LevelMap::SetDollyCartActive(true);
        p.Close();
        // The closing effect is a child of the trigger object, so switching the trigger off
        // immediately would hide it.
        After(PortalCloseDelay, [this] { Cleanup(); });
    });
}

void TriggerAction::ProcessActiveInactive() {
    const auto& c = *actionConfig;
    if (!c.willActiveInactive || c.activeInactiveList.empty() || c.activeState == ActiveState::None) return;
    std::vector<platform::Weak<platform::SceneObject>> objects;
    // Listed objects may be destroyed during the delay, so the callback keeps weak references to
    // them.
    for (auto* o : c.activeInactiveList) objects.emplace_back(o);
    bool show = c.activeState == ActiveState::Active;
    After(c.activeInactiveDelay, [objects, show] {
        for (auto& o : objects) ActiveUtils::SetActive(o, show);
    });
}

void TriggerAction::PlayPickUpVfx() {
    if (auto* power = vfx ? vfx->GetComponent<PowerUp>() : nullptr) power->Pickup();
}

void TriggerAction::OnTriggerActionExit() {
    GAME_LOG("OnTriggerActionExit");
    Cleanup();
}

// Leaves wasTriggered untouched, so a pick that is activated and entered again does nothing in
// ProcessPick.
void TriggerAction::Cleanup() {
    isTriggering = false;
    gameObject()->SetActive(false);
}

void PowerUp::Start() {
    tag = "Player";
    onEnter = [this] { Pickup(); };
}

void PowerUp::Pickup() {
    auto* self = gameObject();
    if (auto* effect = platform::ObjectPool::Spawn(pickupEffect, self->Position(),
                                                   platform::WorldTransform::EulerAngles(*self)))
        effect->localScale = self->localScale;
    // Despawning comes last because the spawned effect takes its position, rotation and scale from
    // this object.
    platform::ObjectPool::Despawn(self);
}

}  // namespace game
