/*
 * Fills a trigger object with the collider and marker effects that suit its configured type.
 * BuildTemplate clears the old children first, then places effects directly or through BuildPick
 * and BuildPortal, which look up their templates by colour. InstantiateVfx makes every effect as a
 * child of the trigger. Effects needed later are stored in the trigger or its record, where the
 * trigger's own processing finds them.
 */
#include "battle/level/TriggerActionTemplate.h"

#include "battle/level/TriggerAction.h"
#include "framework/utils/SceneObjectEx.h"
#include "platform/core/Log.h"
#include "platform/input/Collider.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/SmoothPath.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

constexpr platform::Vector3 kFlagPosition{0, 0.05f, 0};
constexpr platform::Vector3 kRaisedPosition{0, 0.5f, 0};

}  // namespace

void TriggerActionTemplate::BuildTemplate(TriggerAction& trigger, const platform::SmoothPath* path) {
    platform::SceneObject* object = trigger.gameObject();
    GAME_LOG("BuildTemplate, " + object->Name() + " count: " + std::to_string(object->ChildCount()));
    SceneObjectEx::RemoveAllChildrenImmediate(object);
    // Removing the children leaves components in place, so a rebuild keeps an existing collider
    // with its current size. The template's values are copied only into a newly added one.
    if (!object->GetComponent<platform::Collider>()) {
        auto* collider = object->AddComponent<platform::Collider>();
        if (boxCollider) {
            collider->isTrigger = boxCollider->isTrigger;
            collider->size = boxCollider->size;
        }
    }
    switch (trigger.actionConfig->triggerType) {
        case TriggerType::WillTrigger: InstantiateVfx(vfxWillTriggerFlag, kFlagPosition, 0.8f, object, true); break;
        case TriggerType::Pick: BuildPick(trigger); break;
        case TriggerType::Talk: InstantiateVfx(vfxTalkFlag, kRaisedPosition, 1, object, true); break;
        // Only the combat marker is kept in `vfx`, because PlayPickUpVfx looks there for a PowerUp
        // when the action runs.
        case TriggerType::Combat: trigger.vfx = InstantiateVfx(vfxCombatFlag, {}, 0.5f, object, true); break;
        case TriggerType::Portal: BuildPortal(trigger, path); break;
        default: break;
    }
}

void TriggerActionTemplate::BuildPick(TriggerAction& trigger) {
    Pick& pick = trigger.actionConfig->pick;
    auto source = pickTemplate.find(pick.color);
    if (source == pickTemplate.end()) return;
    PickTemplate made;
    // Every type other than Equip, including Prop and None, gets the buff effect, and the field
    // not chosen stays null. A colour without an entry returns above and leaves the record's
    // previous effects unchanged.
    if (pick.pickType == PickType::Equip)
        made.vfxEquip = InstantiateVfx(source->second.vfxEquip, kFlagPosition, 1, trigger.gameObject(), true);
    else
        made.vfxBuff = InstantiateVfx(source->second.vfxBuff, kFlagPosition, 1, trigger.gameObject(), true);
    pick.templateInstance = made;
}

void TriggerActionTemplate::BuildPortal(TriggerAction& trigger, const platform::SmoothPath* path) {
    Portal& portal = trigger.actionConfig->portal;
    auto source = portalTemplates.find(portal.portalColor);
    if (source == portalTemplates.end()) return;
    platform::Vector3 start, dest;
    if (path) {
        // Waypoint indices serve directly as path positions, so index 4 is evaluated at 4.0.
        start = path->EvaluatePosition(static_cast<float>(portal.portalStartIndex));
        dest = path->EvaluatePosition(static_cast<float>(portal.portalDestIndex));
    }
    platform::SceneObject* parent = trigger.gameObject();
    const PortalSource& s = source->second;
    PortalTemplate made;
    // All four effects start hidden; Present and Close decide when each one shows.
    made.vfxPortalOpen = InstantiateVfx(s.vfxPortalOpen, kRaisedPosition, 0.6f, parent, false);
    made.vfxPortalIdle = InstantiateVfx(s.vfxPortalIdle, kRaisedPosition, 0.6f, parent, false);
    made.vfxPortalClose = InstantiateVfx(s.vfxPortalClose, kRaisedPosition, 0.6f, parent, false);
    // The zone is placed by its offset from the start waypoint, ignoring the height difference.
    // From (2, 0, 10) to (5, 1, 40) the local position is (3, 0.05, 30).
    made.vfxPortalDestZone =
        InstantiateVfx(s.vfxPortalDestZone, {dest.x - start.x, 0.05f, dest.z - start.z}, 0.8f, parent, false);
    // Must come before Present, which reads the effects from templateInstance.
    portal.templateInstance = made;
    portal.Present();
}

platform::SceneObject* TriggerActionTemplate::InstantiateVfx(const std::shared_ptr<platform::Template>& templ,
                                                             platform::Vector3 localPosition, float localScale,
                                                             platform::SceneObject* parent, bool active) {
    if (!templ) return nullptr;
    platform::SceneObject* effect = templ->Instantiate();
    // Parenting comes before the local values are set, because keeping the world pose recalculates
    // them. Position and scale are then overwritten, while the rotation from the world pose
    // remains.
    platform::WorldTransform::SetParent(*effect, parent, true);
    effect->localPosition = localPosition;
    effect->localScale = {localScale, localScale, localScale};
    effect->SetActive(active);
    return effect;
}

// Unlike BuildPick, this makes both effects whatever the pick type and only returns them, so the
// caller must store the result in the record.
std::optional<PickTemplate> TriggerActionTemplate::BuildPickTemplate(
    TriggerAction& trigger, const std::map<ColorEnum, PickSource>& pickTemplate, platform::Vector3 localPosition,
    float localScale) {
    auto source = pickTemplate.find(trigger.actionConfig->pick.color);
    if (source == pickTemplate.end()) return std::nullopt;
    platform::SceneObject* parent = trigger.gameObject();
    return PickTemplate{InstantiateVfx(source->second.vfxEquip, localPosition, localScale, parent, true),
                        InstantiateVfx(source->second.vfxBuff, localPosition, localScale, parent, true)};
}

}  // namespace game
