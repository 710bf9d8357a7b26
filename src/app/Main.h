#pragma once
#include "platform/scene/Component.h"

namespace game {

// The boot component of the first scene: process switches, then the application object.
class Main : public platform::Component {
public:
    void Awake() override;
};

}  // namespace game
