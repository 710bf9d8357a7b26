#pragma once
#include <string>

namespace game {

// Short messages to the player, through Port<Toasts>; the shell's toast implements it.
class Toasts {
public:
    virtual ~Toasts() = default;
    virtual void Show(const std::string& text) = 0;
};

}  // namespace game
