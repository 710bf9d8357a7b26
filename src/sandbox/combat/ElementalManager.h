#pragma once
#include <map>
#include <vector>

#include "config/enums/GameEnums.h"
#include "framework/core/Singleton.h"

namespace game {

// An element-to-elements restraint map that no rule fills or reads; kept for the tools that list
// the managers.
class ElementalManager : public Singleton<ElementalManager> {
public:
    std::map<ElementalType, std::vector<ElementalType>> elementalRestraint;

private:
    friend class Singleton<ElementalManager>;
    ElementalManager() = default;
};

}  // namespace game
