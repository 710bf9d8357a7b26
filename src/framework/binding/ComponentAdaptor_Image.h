#pragma once
#include "framework/binding/ComponentAdaptor.h"

namespace game {

// "overrideSprite": a sprite (std::shared_ptr<platform::Sprite>) is shown; a text is a resource
// path asked of the path-based resource manager. "color": a platform::Color. Other values are
// ignored.
class ComponentAdaptor_Image : public ComponentAdaptor {
public:
    void Init() override;
};

}  // namespace game
