/*
 * Runs the sound manager against a small audio table built in the scene, with time moved on by
 * stepping the main loop. Sounds that end give their source back to a pool, and music is tracked
 * by the id in curPlayBgmId, which is -1 when none plays. The tests look into the manager's own
 * maps to follow a source from play to return. TimerPump has to be in the world, since it is what
 * updates the timers here.
 */
#include "shell/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "framework/core/TimerManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "shell/audio/AudioConfig.h"

namespace game {
namespace {

class TimerPump : public platform::Component {
public:
    int ExecutionOrder() const override { return -1000; }
    void Update() override { TimerManager::Instance().Update(); }
};

// The sound manager over an audio table of a 1.2 s "Coins", a 0.2 s "Click" and two music loops.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The missing-clip test raises an error on purpose; it reads it through a LogCapture.
        platform::Logger::SetEnabled(false);
        platform::SceneObject::Create("[App]")->AddComponent<TimerPump>();
        // The table is in the scene before the manager is first asked for.
        auto* table = platform::SceneObject::Create("AudioConfig");
        auto config = std::make_shared<AudioConfig>();
        config->Configure(nlohmann::json::parse(R"({"AudioList": [
            {"Key": "Coins", "length": 1.2}, {"Key": "Click", "length": 0.2},
            {"Key": "HallLoop", "length": 60}, {"Key": "CombatLoop", "length": 48}]})"));
        table->AddComponent(config);
        audio = &AudioManager::Instance();
    }
    void TearDown() override { platform::MainLoop::ResetWorld(); }
    // The frame time of 1/64 s is exact in binary, so the sum does not drift. Times are rounded up
    // to whole frames: 0.2 s is 12.8 frames and runs 13.
    void Run(float seconds, float dt = 1.0f / 64) {
        for (float t = 0; t < seconds; t += dt) platform::MainLoop::Step(dt);
    }
    // Null when no music plays, because the id -1 is not in the map.
    platform::AudioSource* Music() const {
        auto found = audio->dicAudioSource.find(audio->curPlayBgmId);
        return found == audio->dicAudioSource.end() ? nullptr : found->second.audioSource.Get();
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, SoundsAreRecordedByClipNameAndAOneShotGivesItsSourceBack) {
    auto coins = audio->PlayAudio("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->id, 0);
    EXPECT_EQ(coins->clipName, "Coins");
    platform::AudioSource* source = coins->audioSource.Get();
    EXPECT_EQ(source->gameObject()->Name(), "Coins");
    EXPECT_EQ(source->spatialBlend, 0);
    // 71 frames make about 1.11 s, just short of the 1.2 s clip. The next 13 bring it to about
    // 1.31 s, past the end.
    Run(1.1f);
    EXPECT_TRUE(audio->dicAudioSource.contains(0));
    Run(0.2f);
    EXPECT_FALSE(audio->dicAudioSource.contains(0));
    auto click = audio->PlayAudio("Click");
    // Ids go on counting although the source is reused, so the old id 0 cannot stop the new sound.
    EXPECT_EQ(click->id, 1);
    EXPECT_EQ(click->audioSource.Get(), source);  // the source came back to the pool
    EXPECT_EQ(platform::AudioLog::Started(), (std::vector<std::string>{"Coins", "Click"}));
    audio->StopPlayAudio(0);  // already ended: nothing
    EXPECT_EQ(audio->cacheAudioSource.size(), 0u);
}

TEST_F(AudioManagerTest, MissingClipsAndTheSwitchesPlayNothing) {
    platform::LogCapture log;
    EXPECT_EQ(audio->PlayAudio("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "can not find the clip: Nope"));
    // The source taken for the failed request is back in the pool rather than lost.
    EXPECT_EQ(audio->cacheAudioSource.size(), 1u);
    GameConfig::Current().AudioStartup = false;
    EXPECT_EQ(audio->PlayAudio("Coins"), nullptr);
    GameConfig::Current().MusicStartup = false;
    audio->PlayBGM("HallLoop", true, 0.8f);
    EXPECT_EQ(audio->curPlayBgmId, -1);
    GameConfig::Current().MusicStartup = true;
    // The request made while music was off played nothing but was remembered; the call without
    // arguments now plays that track.
    audio->PlayBGM();
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(audio->dicAudioSource[audio->curPlayBgmId].clipName, "HallLoop");
}

TEST_F(AudioManagerTest, MusicFadesInAndTheLastOfTwoQuickRequestsPlays) {
    audio->PlayBGM("HallLoop", true, 0.8f);
    platform::AudioSource* hall = Music();
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(hall->mute);
    Run(0.5f);
    // The volume is near 0.5 after half a second and has settled at the requested 0.8 by 1.1 s.
    EXPECT_NEAR(hall->volume(), 0.5f, 0.02f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(hall->volume(), 0.8f);
    audio->PlayBGM("CombatLoop", true, 0.5f);
    EXPECT_FLOAT_EQ(hall->volume(), 0.5f);  // the new volume at once
    Run(0.3f);
    // Asks for the first track again only 0.3 s after the second was requested. The 2.5 s that
    // follow give an unfinished change time to show up, and the last request must still win.
    audio->PlayBGM("HallLoop", true, 0.8f);
    Run(2.5f);
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(audio->dicAudioSource[audio->curPlayBgmId].clipName, "HallLoop");
    EXPECT_FLOAT_EQ(Music()->volume(), 0.8f);
    audio->StopBgm();
    EXPECT_EQ(audio->curPlayBgmId, -1);
}

}  // namespace
}  // namespace game
