#include "shell/effects/FlyEffect.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using FlyTable = BindingTable<FlyEffectComps>;
PLATFORM_COMPONENT_KIND(FlyEffect, "FlyEffect");
GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/FlyEffect", &FlyEffectComps::Missing);
}  // namespace

const FlyTable& FlyEffectComps::Table() {
    static const FlyTable table{FlyTable::Bind("Icon", "Icon", &FlyEffectComps::Icon)};
    return table;
}

platform::Image* FlyEffect::Icon() {
    // Wired once the whole template is built: the icon's components come after the root's.
    if (!icon_) {
        FlyEffectComps comps;
        comps.Init(gameObject());
        icon_ = platform::Weak<platform::Image>(comps.Icon);
    }
    return icon_.Get();
}

}  // namespace game
