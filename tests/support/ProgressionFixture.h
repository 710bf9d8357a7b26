#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/TempDataFolder.h"
#include "platform/core/ServiceRegistry.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/ports/Analytics.h"
#include "progression/toasts/Toasts.h"
#include "progression/manager/TaskController.h"

namespace game::test {

class RecordingToasts : public Toasts {
public:
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

class RecordingAnalytics : public Analytics {
public:
    std::vector<std::pair<std::string, std::string>> events;
    void Event(const std::string& id) override { events.emplace_back(id, ""); }
    void Event(const std::string& id, const std::string& label) override { events.emplace_back(id, label); }
    bool Sent(const std::string& id, const std::string& label = "") const;
};

// A run of the game's progression on the shipped tables with a save folder of its own: the save
// manager on archive 0, the player manager configured, the equipment controller loaded, toasts and
// analytics recorded. Restart() ends the run without saving anything, as a killed process does,
// and starts a new one from what is on disk.
class ProgressionRun {
public:
    ProgressionRun();
    ~ProgressionRun();
    ProgressionRun(const ProgressionRun&) = delete;
    ProgressionRun& operator=(const ProgressionRun&) = delete;
    void Restart();

    EquipController& equip() { return *equip_; }
    TaskController& tasks() { return *tasks_; }
    PlayerManager& players() { return PlayerManager::Instance(); }
    game::PlayerVo& player() { return *PlayerManager::Instance().PlayerVo; }

    // A new item of that design row (fixed seed) taken into the bag's lowest free slot.
    EquipVoPtr LootInBag(int id, int seed = 0);
    // A new item of that design row in the warehouse's lowest free slot.
    EquipVoPtr PutInStore(int id, int seed = 0);
    // The equipment id of a shipped row by slot type and colour.
    static int EquipId(EquipType type, int color) { return 100 + ToInt(type) * 10 + color; }

    testdata::TempDataFolder folder;
    std::shared_ptr<RecordingToasts> toasts = std::make_shared<RecordingToasts>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

private:
    void Stop();
    std::shared_ptr<EquipController> equip_;
    std::shared_ptr<TaskController> tasks_;
    std::string previousFolder_;
};

// A test on a fresh progression run; every service goes with the test.
class ProgressionFixture : public ::testing::Test, public ProgressionRun {
protected:
    ~ProgressionFixture() override { platform::ResetServices(); }
};

}  // namespace game::test
