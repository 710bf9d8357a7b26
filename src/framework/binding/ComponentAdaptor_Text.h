#pragma once
#include "framework/binding/ComponentAdaptor.h"

namespace game {

// "text": the value (a std::string) becomes the text.
class ComponentAdaptor_Text : public ComponentAdaptor {
public:
    void Init() override;
};

}  // namespace game
