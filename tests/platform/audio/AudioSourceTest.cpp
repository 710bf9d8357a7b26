/*
 * Plays sources for a counted number of frames and checks their clocks, the list of playing
 * sources and the entries of AudioLog. A source's clock moves with the steps of the main loop,
 * multiplied by its pitch but not by the time scale. Checks on exact log sizes rely on an empty
 * log at the start, which is why the world is reset before a test as well as after it.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioLog.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {
// A power of two, so sums of frames are exact in a float and the clocks can be compared with plain
// equality.
constexpr float kFrame = 1.0f / 64;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
    }
    void TearDown() override { MainLoop::ResetWorld(); }
    static AudioSource* Source(const std::string& name, float clipLength, bool loop) {
        auto* source = SceneObject::Create(name)->AddComponent<AudioSource>();
        // The clip's name comes from the source's: "fx" plays "fxClip", which is what the log
        // checks look for.
        source->clip = std::make_shared<AudioClip>(name + "Clip", clipLength);
        source->loop = loop;
        return source;
    }
};

TEST_F(AudioSourceTest, OneShotClipStopsAtItsEndOnRealTimeAndLoopsPlayOn) {
    AudioSource* click = Source("click", 0.25f, false);
    AudioSource* music = Source("music", 0.25f, true);
    click->pitch = 2;
    music->SetVolume(0.5f);
    click->Play();
    music->Play();
    Time::SetTimeScale(0);  // sound goes on while the game stands still
    // At pitch 2 a frame moves click by 2/64 s, so 7 frames reach 0.21875 s and the eighth reaches
    // the clip's end at 0.25 s.
    for (int i = 0; i < 7; ++i) MainLoop::Step(kFrame);
    EXPECT_TRUE(click->isPlaying());
    MainLoop::Step(kFrame);
    EXPECT_FALSE(click->isPlaying());  // 0.25 s at double pitch
    // With the 8 frames before, music has run 48/64 = 0.75 s and its clock has wrapped to 0. The 4
    // frames after the checks bring it to 4/64 = 0.0625 s.
    for (int i = 0; i < 40; ++i) MainLoop::Step(kFrame);
    ASSERT_EQ(AudioLog::Playing().size(), 1u);
    EXPECT_EQ(AudioLog::Playing()[0].clip, "musicClip");
    EXPECT_TRUE(AudioLog::Playing()[0].loop);
    EXPECT_EQ(AudioLog::Playing()[0].volume, 0.5f);
    EXPECT_EQ(music->time(), 0);  // three whole loops of 0.25 s
    for (int i = 0; i < 4; ++i) MainLoop::Step(kFrame);
    EXPECT_EQ(music->time(), 0.0625f);
}

// Stopped and started again before a frame sees the stop, a source is listed and advanced once, and
// stands among the playing ones where it started last.
TEST_F(AudioSourceTest, ASourceStartedAgainAfterAStopKeepsOneClock) {
    AudioSource* first = Source("first", 0.25f, false);
    AudioSource* second = Source("second", 1, true);
    first->Play();
    second->Play();
    first->Stop();
    first->Play();
    EXPECT_EQ(AudioSource::PlayingSources(), (std::vector<AudioSource*>{second, first}));
    // 8 frames are 0.125 s. If the source were advanced twice a frame, it would reach 0.25 s, the
    // end of its clip, and stop.
    for (int i = 0; i < 8; ++i) MainLoop::Step(kFrame);
    EXPECT_EQ(first->time(), 0.125f);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(AudioSource::PlayingSources(), (std::vector<AudioSource*>{second, first}));
}

TEST_F(AudioSourceTest, LogRecordsStartsAndStopsWithTheirSettings) {
    AudioSource* source = Source("fx", 1, false);
    source->pitch = 1.5f;
    source->spatialBlend = 1;
    source->Play();
    source->Play();  // a restart stops the clip first
    source->PlayOneShot(std::make_shared<AudioClip>("Hit", 0.1f), 0.5f);
    // Deactivating the object stops the clip and adds the fifth and last entry; the Play after it
    // adds none.
    source->gameObject()->SetActive(false);
    source->Play();  // an inactive source plays nothing
    const auto& log = AudioLog::Entries();
    ASSERT_EQ(log.size(), 5u);
    const AudioLog::Action expected[] = {AudioLog::Action::Play, AudioLog::Action::Stop, AudioLog::Action::Play,
                                         AudioLog::Action::OneShot, AudioLog::Action::Stop};
    for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].action, expected[i]) << i;
    EXPECT_EQ(log[0].clip, "fxClip");
    EXPECT_EQ(log[0].source, "fx");
    EXPECT_EQ(log[0].pitch, 1.5f);
    EXPECT_EQ(log[0].spatialBlend, 1);
    EXPECT_EQ(log[3].clip, "Hit");
    EXPECT_EQ(log[3].volume, 0.5f);
    // The 0.5 belongs to the one shot alone and leaves the source's own volume as it was.
    EXPECT_EQ(source->volume(), 1);
    // Started leaves out the stops and lists a restarted clip once for each start.
    EXPECT_EQ(AudioLog::Started(), (std::vector<std::string>{"fxClip", "fxClip", "Hit"}));
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAClipLessSourcePlaysNothing) {
    auto* source = SceneObject::Create("s")->AddComponent<AudioSource>();
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1);
    source->SetVolume(-1);
    EXPECT_EQ(source->volume(), 0);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioLog::Entries().empty());
}
}  // namespace
