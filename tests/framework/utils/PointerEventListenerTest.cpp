/*
 * Checks that a PointerEventListener turns pointer events sent to a scene object into calls of its
 * callbacks. Events go through PointerEvents, as real input would, and the callbacks write to a
 * local list or counter, so the tests see which ones ran and in what order. The world is reset
 * before and after each test, so no object or callback is carried over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/PointerEventListener.h"
#include "platform/scene/MainLoop.h"
#include "platform/ui/PointerEvents.h"

using game::PointerEventListener;
using platform::EventTriggerType;
using platform::PointerEvents;
using platform::SceneObject;

namespace {
class PointerEventListenerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::MainLoop::ResetWorld(); }
    void TearDown() override { platform::MainLoop::ResetWorld(); }
};
}  // namespace

TEST_F(PointerEventListenerTest, AddReturnsTheListenerAlreadyThere) {
    SceneObject* object = SceneObject::Create("Cell");
    PointerEventListener* first = PointerEventListener::Add(object);
    EXPECT_EQ(PointerEventListener::Add(object), first);
    // The count proves that the second Add attached nothing; comparing pointers alone would not
    // show an extra component.
    EXPECT_EQ(object->Components().size(), 1u);
}

TEST_F(PointerEventListenerTest, RelaysEachEventToItsCallbackAndSkipsEmptyOnes) {
    SceneObject* object = SceneObject::Create("Cell");
    PointerEventListener* listener = PointerEventListener::Add(object);
    std::vector<std::string> seen;
    // The callbacks refer to the local list, so no event may be sent to this object once the test
    // body has ended.
    listener->onClick = [&] { seen.push_back("click"); };
    listener->onEventClick = [&](const platform::PointerEventData& data) {
        seen.push_back("event click at " + std::to_string(static_cast<int>(data.position.x)));
    };
    listener->onDown = [&] { seen.push_back("down"); };
    listener->onUp = [&] { seen.push_back("up"); };
    listener->onEnter = [&] { seen.push_back("enter"); };
    listener->onSelect = [&] { seen.push_back("select"); };
    listener->onUpdateSelect = [&] { seen.push_back("update select"); };
    // onExit stays empty; the trigger's own entries are not run
    listener->triggers.push_back({EventTriggerType::PointerClick, {}});
    // An ordinary trigger entry for the click; "entry" must be missing from the result although a
    // click is sent.
    listener->triggers.back().callback.AddListener(
        [&](const platform::PointerEventData&) { seen.push_back("entry"); });

    // PointerExit is sent too, with no callback set, and must pass without a call or an error. The
    // click is sent separately because it needs a position.
    for (auto type :
         {EventTriggerType::PointerEnter, EventTriggerType::PointerDown, EventTriggerType::PointerUp,
          EventTriggerType::PointerExit, EventTriggerType::Select, EventTriggerType::UpdateSelected})
        PointerEvents::Send(object, type);
    platform::PointerEventData at;
    // The x value comes back in "event click at 40", which shows that the event data reaches the
    // callback unchanged.
    at.position = {40, 2};
    PointerEvents::Send(object, EventTriggerType::PointerClick, at);

    // One click runs both click callbacks, the plain one before the one that takes the data.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "select", "update select", "click",
                                              "event click at 40"}));
}

TEST_F(PointerEventListenerTest, AssigningOnClickReplacesTheEarlierCallback) {
    SceneObject* object = SceneObject::Create("Cell");
    int first = 0, second = 0;
    PointerEventListener::Add(object)->onClick = [&] { ++first; };
    // Add returns the same listener, and onClick holds a single callback, so this assignment
    // discards the first instead of adding to it.
    PointerEventListener::Add(object)->onClick = [&] { ++second; };
    PointerEvents::Click(object);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
