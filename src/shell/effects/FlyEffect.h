#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "shell/ui/ElementBindings.h"

namespace game {

enum class FlyEffectType { Gold = 0, Gem = 1, Power = 2, Other = 3 };

// The binding of the icon template; nothing builds it.
class FlyEffectComps : public Comps<FlyEffectComps> {
public:
    platform::Image* Icon = nullptr;
    static const BindingTable<FlyEffectComps>& Table();
};

// The component on the fly-in icon template: its image, the child "Icon".
class FlyEffect : public platform::Component {
public:
    platform::Image* Icon();

private:
    platform::Weak<platform::Image> icon_;
};

}  // namespace game
