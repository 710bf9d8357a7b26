#pragma once
#include <string>

#include "framework/binding/BaseProps.h"

namespace game {

// A sample state with one text member.
class TestProps : public BaseProps {
public:
    TestProps();
    std::string name;
};

}  // namespace game
