#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/ports/AudioPort.h"
#include "battle/ports/BattleView.h"
#include "combat/gauge/AttachmentData.h"
#include "combat/ports/CombatController.h"
#include "platform/core/Vector.h"
#include "support/CombatFixture.h"

namespace platform {
class Camera;
class SceneObject;
class Template;
}  // namespace platform

namespace game {
class ActorController;
class CombatUnitVo;
class AvatarUnitBase;
class FloatTipsService;
}  // namespace game

namespace game::test {

// Sounds asked of the battle, by clip name.
class RecordingAudio : public AudioPort {
public:
    std::vector<std::string> played;
    void PlayAudio(const std::string& clipName, bool, float) override { played.push_back(clipName); }
};

// A battle world on the shipped data: frames through the main loop (the timer service pumped
// first, as the application object does), the shipped tables, model templates and effect stores,
// a main camera looking at the origin, a combat canvas, the floating texts and a stage stand-in
// that lists the spawned actors per side. The caller resets the world around it.
class BattleWorld : public BattleView, public CombatController {
public:
    void Open();
    void Close();

    // Frames of `dt` seconds until `seconds` have passed.
    void Run(float seconds, float dt = 1.0f / 64);
    void Step(float dt = 1.0f / 64);

    // A pooled model at a world position, set up with its record.
    ActorController* SpawnHero(int level, platform::Vector3 at);
    ActorController* SpawnMonster(int monsterId, int level, platform::Vector3 at);
    ActorController* Spawn(const std::string& modelPath, std::shared_ptr<CombatUnitVo> record,
                           platform::Vector3 at, bool heroSide);
    static void Target(ActorController* attacker, ActorController* target);
    // A hero at (-2, 0, 0) and monster 1001 at (2, 0, 0), at level 1, aiming at each other, with
    // plain hits scripted.
    void SpawnDuel();
    // Draws that give no critical hit, dodge or counter, for `count` draws.
    static void ScriptPlainHits(int count = 60);
    std::shared_ptr<platform::Template> LoadTemplate(const std::string& path);

    // BattleView.
    platform::Camera* MainCamera() override { return mainCamera; }
    platform::Camera* UICamera() override { return mainCamera; }
    platform::SceneObject* CombatCanvas() override { return canvas; }

    // CombatController.
    const std::vector<AnimationActionController*>& GetLeftAliveCombatUnits() override;
    const std::vector<AnimationActionController*>& GetRightAliveCombatUnits() override;
    const std::vector<AvatarUnitBase*>& GetLeftAliveAvatarUnits() override;
    const std::vector<AvatarUnitBase*>& GetRightAliveAvatarUnits() override;
    bool IsCombating() const override { return true; }
    void GenerateSeedCore(AnimationActionController*, int) override {}
    void TryReactionWithSeedCore(const AttachmentDataPtr&, int) override {}

    platform::Camera* mainCamera = nullptr;
    platform::SceneObject* canvas = nullptr;
    std::shared_ptr<FloatTipsService> tips;
    RecordingAudio audio;
    std::vector<ActorController*> heroes, monsters;
    ActorController* hero = nullptr;
    ActorController* monster = nullptr;

private:
    std::vector<AnimationActionController*> leftActors_, rightActors_;
    std::vector<AvatarUnitBase*> leftUnits_, rightUnits_;
};

// A test on a battle world of its own.
class ActorWorld : public CombatFixture, public BattleWorld {
protected:
    using BattleWorld::Run;
    void SetUp() override {
        CombatFixture::SetUp();
        Open();
    }
    void TearDown() override {
        Close();
        CombatFixture::TearDown();
    }
};

}  // namespace game::test
