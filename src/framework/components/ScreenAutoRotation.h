#pragma once
#include "platform/scene/Component.h"

namespace game {

// Lets the screen rotate between the two landscape orientations only.
class ScreenAutoRotation : public platform::Component {
public:
    void Start() override;
};

}  // namespace game
