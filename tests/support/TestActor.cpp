#include "support/TestActor.h"

namespace game::test {

void TestActor::Freeze() {
    ++freezeCalls;
    frozen = true;
}

void TestActor::Unfreeze() {
    ++unfreezeCalls;
    frozen = false;
}

void TestActor::PlayAttack(std::function<void()> onEnd, std::function<void()> onHit) {
    ++attacksPlayed;
    if (onHit) onHit();
    if (onEnd) onEnd();
}

void TestActor::ConfigShield(int, ElementalType, float) {}

void TestActor::CleanupShield() {}

}  // namespace game::test
