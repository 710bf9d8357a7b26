/*
 * Adds up frame time and empties the command stack for every step that has come due, so a long
 * frame runs several steps.
 */
#include "battle/command/CombatBoost.h"

#include "battle/command/CombatConfig.h"
#include "platform/core/Time.h"

namespace game {

void CombatBoost::Update() {
    if (!isRunning) return;
    Tick(CombatConfig::clientFrameDelta + platform::Time::DeltaTime() * CombatConfig::clientPlaySpeed);
}

void CombatBoost::Tick(float deltaTime) {
    totalPassTime += deltaTime;
    RunDueSteps();
}

void CombatBoost::RunDueSteps() {
    if (nextFrameTime > totalPassTime) return;
    // From a fresh start, a total of 0.1 s runs the steps due at 0 and 0.0667; the next, at
    // 0.1333, waits.
    do {
        ProcessCommands();
        nextFrameTime += timePreFrame;
    } while (isRunning && totalPassTime >= nextFrameTime);
}

void CombatBoost::ProcessCommands() {
    while (!Commands->empty()) {
        auto command = std::move(Commands->back());
        Commands->pop_back();
        if (command) command->Apply();
    }
}

}  // namespace game
