#pragma once
#include <map>
#include <memory>
#include <optional>

#include "battle/level/TrackRecords.h"
#include "platform/assets/Template.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class Collider;
class SmoothPath;
}  // namespace platform

namespace game {

using PickSource = PickEffects<std::shared_ptr<platform::Template>>;
using PortalSource = PortalEffects<std::shared_ptr<platform::Template>>;

// The scene's one set of trigger-building pieces: the collider new triggers copy and the marker
// effect templates by trigger type and colour. Authoring only; nothing builds triggers at run time.
class TriggerActionTemplate : public platform::Component {
public:
    platform::Collider* boxCollider = nullptr;
    std::shared_ptr<platform::Template> vfxWillTriggerFlag;
    std::shared_ptr<platform::Template> vfxTalkFlag;
    std::shared_ptr<platform::Template> vfxCombatFlag;
    std::map<PortalColor, PortalSource> portalTemplates;
    std::map<ColorEnum, PickSource> pickTemplate;

    // Empties the trigger object, gives it a collider like the template's and its type's markers.
    void BuildTemplate(TriggerAction& triggerAction, const platform::SmoothPath* smoothPath);
    // None without a template. The effect is parented keeping its world pose, then placed locally.
    static platform::SceneObject* InstantiateVfx(const std::shared_ptr<platform::Template>& templ,
                                                 platform::Vector3 localPosition, float localScale,
                                                 platform::SceneObject* parent, bool active);
    // Both effects of the pick's colour, shown; none when the colour has no entry.
    static std::optional<PickTemplate> BuildPickTemplate(TriggerAction& triggerAction,
                                                         const std::map<ColorEnum, PickSource>& pickTemplate,
                                                         platform::Vector3 localPosition, float localScale);

private:
    void BuildPick(TriggerAction& trigger);
    void BuildPortal(TriggerAction& trigger, const platform::SmoothPath* path);
};

}  // namespace game
