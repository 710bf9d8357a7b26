#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/level/TrackRecords.h"
#include "platform/assets/Template.h"
#include "platform/rig/TriggerVolume.h"

namespace game {

// A trigger volume at a waypoint of the track. When the cart enters it, it waits until the cart
// reaches the waypoint's centre, may pause the cart there, and performs its typed action once.
// Every delay runs on real time.
class TriggerAction : public platform::TriggerVolume {
public:
    static constexpr float ActionDelay = 0.2f;
    static constexpr float PortalCloseDelay = 0.5f;

    std::shared_ptr<TriggerActionConfig> actionConfig = std::make_shared<TriggerActionConfig>();
    bool isTriggering = false;
    bool wasTriggered = false;
    platform::SceneObject* vfx = nullptr;

    // Settings: the volume's ("size", "tag") and "actionConfig", the trigger's record (see
    // TriggerActionConfig::Configure) with "activeInactiveList" naming scene objects.
    void Configure(const nlohmann::json& settings) override;
    void Start() override;
    void OnTriggerActionEnter();
    void OnTriggerActionExit();
    void Process();
    void ProcessTriggerAction(TriggerType type);
    bool WillPauseInCentre() const;
    void ProcessWillTrigger(bool isCleanup);
    void ProcessPick(const Pick& pick);
    void ProcessTalk() { Cleanup(); }
    void ProcessCombat();
    void ProcessPortal();
    void ProcessActiveInactive();
    void PlayPickUpVfx();
    void Cleanup();

private:
    // Runs `then` after `seconds` of real time while this trigger lives.
    void After(float seconds, std::function<void()> then);

    std::vector<std::string> activeInactiveNames_;
};

// A pick-up marker: when taken it spawns its effect where it stands and goes back to the pool.
class PowerUp : public platform::TriggerVolume {
public:
    std::shared_ptr<platform::Template> pickupEffect;

    void Start() override;
    void Pickup();
};

}  // namespace game
