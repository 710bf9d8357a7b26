#pragma once
#include "battle/command/CommandManager.h"

namespace game {

// The battle's fixed-step command processor: while running, every step of 1/15 s of scaled time
// pops the whole shared command stack, last pushed first, and applies each command.
class CombatBoost {
public:
    CombatBoost() : Commands(&CommandManager::Commands()) {}

    void Startup() { isRunning = true; }
    void Shutdown() { isRunning = false; }
    void Update();
    void ProcessCommands();

    bool IsRunning() const { return isRunning; }
    float TotalPassTime() const { return totalPassTime; }
    float NextFrameTime() const { return nextFrameTime; }

    float totalPassTime = 0;
    const float timePreFrame = 0.06666667f;
    float nextFrameTime = 0;

private:
    void Tick(float deltaTime);
    void RunDueSteps();

    bool isRunning = false;
    CommandManager::CommandStack* Commands;
};

}  // namespace game
