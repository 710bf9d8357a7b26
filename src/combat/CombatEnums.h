#pragma once

// Enumerations of the combat model that the design tables do not share.
namespace game {

// The attach-gate channel of an element gauge; 4 to 7 have no name. NoCd is never gated.
enum class AttachType : int { Normal0 = 0, Normal1 = 1, Skill0 = 2, Skill1 = 3, NoCd = 8 };

// Units a gauge built from an intensity starts with.
enum class AttachIntensity : int { Weak = 1, Strong = 2, Super = 4 };

// Which mastery curve a reaction multiplier uses.
enum class ReactionCategory : int { None = 0, Amplify = 1, Fusion = 2 };

enum class DamageType : int { None = 0, Physical = 1, Poison = 2 };

enum class DamageColor : int { Yellow = 0, Red = 1, Green = 2 };

enum class UnitType : int { Hero = 0, Monster = 1 };

// Kind, arithmetic and state of buff effects and passive skills.
enum class AffectType : int { Buff = 0, Debuff = 1, Hot = 2, Dot = 3 };
enum class AmplifyType : int { ADD = 0, Multiply = 1 };
enum class AffectStatus : int { Nothing = 0, Working = 1, Completed = 2, TimeExpired = 3 };

}  // namespace game
