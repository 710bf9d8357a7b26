/*
 * Feeds key and mouse events into Input and checks what it reports frame by frame. Press and
 * Release only queue a change; Time::BeginFrame makes it visible, so each test alternates events
 * with Frame() and then reads a short code of letters.
 */
#include "platform/core/ServiceRegistry.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"

using platform::Input;
using platform::KeyCode;
using platform::Time;

namespace {
class InputTest : public ::testing::Test {
protected:
    // Input state outlives a test, so the services are reset to keep a held key from reaching the
    // next one.
    void TearDown() override { platform::ResetServices(); }
    static void Frame() { Time::BeginFrame(1.0f / 60); }
    // "D" down this frame, "H" held, "U" up this frame, for the key J.
    static std::string KeyReading() {
        return std::string(Input::GetKeyDown(KeyCode::J) ? "D" : "") + (Input::GetKey(KeyCode::J) ? "H" : "") +
               (Input::GetKeyUp(KeyCode::J) ? "U" : "");
    }
    static std::string MouseReading() {
        return std::string(Input::GetMouseButtonDown(0) ? "D" : "") + (Input::GetMouseButton(0) ? "H" : "") +
               (Input::GetMouseButtonUp(0) ? "U" : "");
    }
};
}  // namespace

TEST_F(InputTest, PressHoldReleaseReadOverFrames) {
    Frame();
    Input::Press(KeyCode::J);
    EXPECT_EQ(KeyReading(), "");  // takes effect with the next frame
    std::vector<std::string> readings;
    Frame();
    readings.push_back(KeyReading());
    Frame();
    readings.push_back(KeyReading());
    // The release is queued, so the reading right after it is still "H"; "U" appears one frame
    // later.
    Input::Release(KeyCode::J);
    readings.push_back(KeyReading());
    Frame();
    readings.push_back(KeyReading());
    Frame();
    readings.push_back(KeyReading());
    EXPECT_EQ(readings, (std::vector<std::string>{"DH", "H", "H", "U", ""}));
}

TEST_F(InputTest, ReadingsDoNotDependOnBeingQueriedEveryFrame) {
    Input::Press(KeyCode::J);
    Frame();
    // The down state lasts exactly one frame even if nothing read it, so a late reader sees only
    // "H".
    Frame();  // nobody reads in the down frame
    EXPECT_EQ(KeyReading(), "H");
}

TEST_F(InputTest, TapBetweenTwoFramesReadsDownHeldAndUpInOneFrame) {
    Input::Press(KeyCode::J);
    Input::Release(KeyCode::J);
    Frame();
    // Both events fall into the same frame, and neither is lost: a quick tap still reads as held
    // once.
    EXPECT_EQ(KeyReading(), "DHU");
    Frame();
    EXPECT_EQ(KeyReading(), "");
}

TEST_F(InputTest, RepeatedPressWhileHeldIsNotASecondDown) {
    Input::Press(KeyCode::J);
    Frame();
    Input::Press(KeyCode::J);
    Frame();
    EXPECT_EQ(KeyReading(), "H");
}

TEST_F(InputTest, KeysAreIndependentAndOnlyThePrimaryMouseButtonExists) {
    Input::Press(KeyCode::Space);
    Input::PressMouseButton();
    // Pressing another button is accepted but leaves no trace in the readings.
    Input::PressMouseButton(1);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(KeyReading(), "");
    EXPECT_EQ(MouseReading(), "DH");
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Input::ReleaseMouseButton();
    Frame();
    EXPECT_EQ(MouseReading(), "U");
    // Space was never released, so it stays held while the mouse button changes.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}
