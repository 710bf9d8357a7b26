#pragma once

namespace game {

// What a level gained by the player sets off outside the record: the hero's combat unit is built
// again and task 1 is counted. The player manager and the task controller provide them; until
// they are installed (Port<LevelUpServices>) a level-up changes the record only.
class LevelUpServices {
public:
    virtual ~LevelUpServices() = default;
    virtual void UpdateCombatUnitVo() = 0;
    virtual void PerformTask(int taskId) = 0;
};

}  // namespace game
