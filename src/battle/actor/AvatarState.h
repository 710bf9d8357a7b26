#pragma once

namespace game {

// What an actor is doing.
enum class AvatarState { Idle = 0, Attack = 1, Skill = 2, Dizzy = 3, Death = 4 };

}  // namespace game
