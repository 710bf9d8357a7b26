#pragma once

namespace game {

// The main-road stage the player has reached, which a mine field's yield bonus counts from. The
// player manager installs it (Port<PlayerStage>); until then the bonus is none.
class PlayerStage {
public:
    virtual ~PlayerStage() = default;
    virtual int Stage() const = 0;
};

}  // namespace game
