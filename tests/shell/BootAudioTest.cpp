#include <gtest/gtest.h>

#include "battle/ports/AudioPort.h"
#include "platform/audio/AudioLog.h"
#include "support/BootFixture.h"

namespace {

// The application places the audio table at its start, so a sound the battle asks for by name is
// played by the sound manager from the table's clip.
TEST(BootAudioTest, ABattleSoundRequestPlaysTheAudioTablesClip) {
    shelltest::Boot boot;
    ASSERT_GT(boot.RunToStoryScreen(), 0);
    platform::AudioLog::Clear();
    game::AudioPort::PlayOnce("Hit");
    const auto& played = platform::AudioLog::Entries();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "Hit");
    EXPECT_EQ(played[0].action, platform::AudioLog::Action::Play);
    EXPECT_FALSE(played[0].loop);
}

}  // namespace
