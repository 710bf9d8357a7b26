#pragma once
#include "platform/scene/Component.h"

namespace game {

// An empty development component.
class TestUI : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
