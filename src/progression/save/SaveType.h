#pragma once

namespace game {

// Which save file a key lives in.
enum class SaveType { System = 0, Game = 1, Store = 2 };

}  // namespace game
