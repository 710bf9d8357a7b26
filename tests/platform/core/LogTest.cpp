/*
 * Checks when the logging macros build their text and where the line then goes. The text is passed
 * as a call that counts itself, so a macro that skips its argument leaves the counter at 0. The
 * console switch belongs to the whole process, so the fixture saves it before a test and puts it
 * back afterwards.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using platform::LogCapture;
using platform::Logger;
using platform::LogLevel;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { wasEnabled_ = Logger::IsEnabled(); }
    void TearDown() override { Logger::SetEnabled(wasEnabled_); }

    // The text of a line, counting how often it was built.
    std::string Text(const std::string& text) {
        ++built;
        return text;
    }

    int built = 0;

private:
    bool wasEnabled_ = true;
};

}  // namespace

TEST_F(LogTest, BuiltTextIsLeftUnbuiltWhenNothingListens) {
    Logger::SetEnabled(false);
    GAME_LOG(Text("info " + std::to_string(1)));
    GAME_LOG_WARNING(Text("warning"));
    GAME_LOG_ERROR(Text("error"));
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(Logger::IsWanted());
}

TEST_F(LogTest, ACaptureReceivesBuiltLinesWithTheirLevelWhileTheConsoleIsOff) {
    Logger::SetEnabled(false);
    {
        LogCapture outer;
        {
            // The innermost capture takes the lines: outer ends up with just the error logged
            // after inner has gone.
            LogCapture inner;
            GAME_LOG(Text("hp " + std::to_string(12)));
            GAME_LOG_WARNING(Text("low"));
            EXPECT_EQ(inner.Lines().size(), 2u);
            EXPECT_TRUE(inner.Contains(LogLevel::Info, "hp 12"));
            EXPECT_TRUE(inner.Contains(LogLevel::Warning, "low"));
        }
        GAME_LOG_ERROR(Text("broken"));
        EXPECT_EQ(outer.Lines().size(), 1u);
        EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
    }
    EXPECT_EQ(built, 3);
    EXPECT_FALSE(Logger::IsWanted());
}

TEST_F(LogTest, ConsoleOnBuildsAndPrintsEachLineOnce) {
    Logger::SetEnabled(true);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    GAME_LOG(Text("shown " + std::to_string(3)));
    GAME_LOG_WARNING(Text("careful"));
    // Fetching the text also ends the capture, so both streams are restored before a failing check
    // prints. The info line goes bare to stdout, the warning to stderr with its level in front.
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(out, "shown 3\n");
    EXPECT_EQ(err, "[warning] careful\n");
}
