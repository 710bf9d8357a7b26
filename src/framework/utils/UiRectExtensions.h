#pragma once
#include "platform/scene/Component.h"

namespace game {

// A component without behaviour, kept for the templates that carry it.
class UiRectExtensions : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
