#pragma once
#include <string>
#include <utility>

namespace game {

// An editor mark on a field: the field is shown only while `condition` holds, with a range for
// its slider. Only editor tooling reads it.
class ConditionHideAttribute {
public:
    explicit ConditionHideAttribute(std::string conditiona) : condition(std::move(conditiona)) {}
    ConditionHideAttribute(std::string conditiona, float min, float max)
        : condition(std::move(conditiona)), rangeMin(min), rangeMax(max) {}

    std::string condition;
    float rangeMin = 0;
    float rangeMax = 1;
};

}  // namespace game
