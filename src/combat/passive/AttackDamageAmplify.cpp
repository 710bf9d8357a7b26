/*
 * Binds the passive to AttackDamage at Init and returns a hit's full scaled damage, not the
 * increment alone.
 */
#include "combat/passive/AttackDamageAmplify.h"

namespace game {

void AttackDamageAmplify::Init() { AffectAttrType = AttrType::AttackDamage; }

bool AttackDamageAmplify::IsSatisfied() { return AffectAttrType == AttrType::AttackDamage; }

float AttackDamageAmplify::Amplify(float damage) { return IsSatisfied() ? AmplifyDamage(damage) : damage; }

}  // namespace game
