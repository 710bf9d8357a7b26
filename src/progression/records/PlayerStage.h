#pragma once

namespace game {

// The main-road stage the player has reached, which a mine field's yield bonus counts from. The
// player manager provides it; until it is installed the bonus is none.
class PlayerStage {
public:
    virtual ~PlayerStage() = default;
    virtual int Stage() const = 0;

    static void Install(const PlayerStage* stage) { installed_ = stage; }
    static const PlayerStage* Installed() { return installed_; }

private:
    static inline const PlayerStage* installed_ = nullptr;
};

}  // namespace game
