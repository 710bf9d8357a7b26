/*
 * Keeps the scene's current spawner and a list of trigger records that its run-time and authoring
 * methods share. Configure stores trigger names, Start resolves them to records once the objects
 * exist, and InitTriggers and PresentTriggers switch the objects behind those records.
 * GenerateMonsterCombatGroups needs teams generated beforehand and replaces the records in its
 * waypoint range.
 */
#include "battle/level/Spawner.h"

#include <algorithm>
#include <numeric>
#include <nlohmann/json.hpp>

#include "battle/level/ObjectNames.h"
#include "battle/level/TriggerAction.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/RandomUtils.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {
Spawner* instance = nullptr;
}

Spawner* Spawner::Instance() { return instance; }

void Spawner::Awake() {
    if (instance && instance != this) platform::SceneObject::Destroy(instance);
    // Assigned after Destroy, so this registration stands whether the earlier spawner's OnDestroy
    // has already run or runs later, when it no longer matches instance.
    instance = this;
    InitTriggers();
}

void Spawner::Configure(const nlohmann::json& settings) {
    LevelLineUp::Configure(settings);
    spawnIndexFrom = platform::JsonInput::Integer(settings, "spawnIndexFrom", spawnIndexFrom, 0, INT32_MAX);
    spawnIndexTo = platform::JsonInput::Integer(settings, "spawnIndexTo", spawnIndexTo, 0, INT32_MAX);
    triggerNames_ = ObjectNames::Read(settings, "actionConfigs");
}

void Spawner::Start() {
    if (triggerNames_.empty()) return;
    for (auto* object : ObjectNames::FindAll(triggerNames_))
        if (auto* trigger = object->GetComponent<TriggerAction>()) {
            // The record points back to its trigger through a weak handle, so a destroyed trigger
            // reads as null in InitTriggers and PresentTriggers.
            trigger->actionConfig->triggerAction = platform::Weak<TriggerAction>(trigger);
            actionConfigs.push_back(trigger->actionConfig);
        }
    triggerNames_.clear();
    // Awake's pass ran before these records joined the list, so their objects are set here.
    InitTriggers();
}

void Spawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Spawner::InitTriggers() {
    for (const auto& config : actionConfigs)
        if (auto* trigger = config ? config->triggerAction.Get() : nullptr)
            ActiveUtils::SetActive(trigger->gameObject(), config->presentType == PresentType::Initial);
}

void Spawner::PresentTriggers(const std::vector<int>& waypointList) {
    for (int waypoint : waypointList) {
        auto config = GetActionConfig(waypoint);
        if (auto* trigger = config ? config->triggerAction.Get() : nullptr) {
            ActiveUtils::SetActive(trigger->gameObject(), true);
            continue;
        }
        GAME_LOG_WARNING("PresentTriggers, waypointIndex: " + std::to_string(waypoint) +
                         " actionConfig: " + (config ? "TriggerActionConfig" : ""));
    }
}

MonsterSpawnTeam Spawner::GenerateMonsterSpawnTeam() {
    MonsterSpawnTeam team = GenerateEmptyMonsterSpawnTeam();
    const int count = GenerateSeatCount();
    for (int seat = 0; seat < count; ++seat) team.monsters.push_back({1, 1, seat});
    return team;
}

void Spawner::Generate10MonsterSpawnTeams() {
    for (int i = 0; i < 10; ++i) monsterSpawnTeams.push_back(GenerateMonsterSpawnTeam());
}

void Spawner::GenerateMonsterCombatGroups() {
    if (monsterSpawnTeams.empty()) {
        platform::LogWarning("monsterSpawnTeams数量为0。请先生成怪物小队");
        return;
    }
    const int range = spawnIndexTo - spawnIndexFrom + 1;
    // Checked before anything is removed, so a refused call keeps the existing triggers. Both ends
    // count: 3 to 7 is a range of 5, which allows at most 5 triggers.
    if (range <= 0 || spawnCount > range || spawnCount < 0) {
        GAME_LOG_WARNING("GenerateMonsterCombatGroups refused: " + std::to_string(spawnCount) +
                         " triggers on waypoints " + std::to_string(spawnIndexFrom) + ".." +
                         std::to_string(spawnIndexTo));
        return;
    }
    RemoveMonsterCombatGroups();
    std::vector<int> waypoints(static_cast<size_t>(range));
    std::iota(waypoints.begin(), waypoints.end(), spawnIndexFrom);
    // Shuffling and then cutting draws without repeats: 3..7 shuffled to 6, 3, 7, 5, 4 with a
    // count of 2 keeps 6 and 3, which the sort turns into 3 and 6.
    RandomUtils::Shuffle(waypoints);
    waypoints.resize(static_cast<size_t>(spawnCount));
    std::sort(waypoints.begin(), waypoints.end());
    for (int waypoint : waypoints) {
        MonsterCombatGroup group = GenerateMonsterCombatGroup();
        monsterCombatGroups.push_back(group);
        actionConfigs.push_back(GenerateCombatTriggerActionConfig(waypoint, group.combatId));
    }
}

void Spawner::RemoveMonsterCombatGroups() {
    // Runs backwards because erase shifts later entries down; the indices still to visit stay
    // valid.
    for (size_t i = actionConfigs.size(); i-- > 0;) {
        const auto& config = actionConfigs[i];
        if (!config || config->waypointIndex < spawnIndexFrom || config->waypointIndex > spawnIndexTo) continue;
        // The scene object goes first, since config refers into the list and is no longer valid
        // after the erase.
        config->RemoveTrigger();
        actionConfigs.erase(actionConfigs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace game
