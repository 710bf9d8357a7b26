#pragma once
#include <memory>

#include "progression/player/PlayerVo.h"

namespace game::test {

// A player record in which every stored field, down to the nested records, holds a value other
// than its default, and every unsaved field is set as well.
std::unique_ptr<PlayerVo> FilledPlayer();

}  // namespace game::test
