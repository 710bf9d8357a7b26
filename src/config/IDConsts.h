#pragma once

namespace game {

// Item ids by name.
class IDConsts {
public:
    static constexpr int Coin = 0;
    static constexpr int RedKey = 1;
    static constexpr int GreenKey = 2;
    static constexpr int BlueKey = 3;
};

}  // namespace game
