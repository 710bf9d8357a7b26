#pragma once
#include "framework/binding/ComponentAdaptor.h"

namespace game {

// "onClick": the callback (a std::function<void()>) becomes the button's only click listener;
// any other value just removes the listeners. "AddListener": adds the callback beside the others.
class ComponentAdaptor_Button : public ComponentAdaptor {
public:
    void Init() override;
};

}  // namespace game
