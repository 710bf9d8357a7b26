/*
 * Exercises a shared message bus that maps a name to listeners of one signature. AddListener fixes
 * the signature and returns a handle, Broadcast calls the listeners in order with matching
 * arguments, and RemoveListener takes the handle back; the name disappears with its last listener.
 * Mismatches are reported through exceptions whose text MessageOf extracts, while InTable looks
 * for a name in the printed table. Listeners can outlive the test that added them, so those
 * capturing its locals must not be reached by a later broadcast.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/events/Messenger.h"
#include "platform/core/Log.h"

using game::Messenger;

namespace {
// The bus is process-wide: every test uses names of its own.
template <typename Exception, typename F>
std::string MessageOf(F&& action) {
    // Other exception types pass through and fail the test; the fallback text makes a missing
    // throw show up as a mismatch.
    try {
        action();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

bool InTable(const std::string& name) {
    // The capture has to exist before the table is printed. The tabs on both sides make the whole
    // name match, so a longer name that contains this one doesn't count.
    platform::LogCapture log;
    Messenger::PrintEventTable();
    return log.Contains("\t\t\t" + name + "\t\t");
}
}  // namespace

TEST(MessengerTest, BroadcastRunsListenersInRegistrationOrderWithTheArguments) {
    std::vector<std::string> calls;
    Messenger::AddListener("Order.Three", [&](int a, const std::string& b, float c) {
        calls.push_back("first " + std::to_string(a) + b + std::to_string(static_cast<int>(c)));
    });
    Messenger::AddListener("Order.Three", [&](int, std::string, float) { calls.push_back("second"); });
    Messenger::Broadcast("Order.Three", 7, std::string("x"), 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7x2", "second"}));

    int none = 0;
    Messenger::AddListener("Order.None", [&] { ++none; });
    Messenger::Broadcast("Order.None");
    EXPECT_EQ(none, 1);
}

TEST(MessengerTest, BroadcastWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(Messenger::Broadcast("OnShowModelNotify"));
    EXPECT_NO_THROW(Messenger::Broadcast("Nobody.Listens", 1, 2));
}

TEST(MessengerTest, ListenerOfAnotherSignatureIsRefusedAndTheFirstStays) {
    int received = 0;
    Messenger::AddListener("Sig.Add", [&](int value) { received = value; });
    EXPECT_EQ(
        MessageOf<Messenger::ListenerException>([] { Messenger::AddListener("Sig.Add", [] {}); }),
        "Attempting to add listener with inconsistent signature for event type Sig.Add. Current listeners "
        "have type Callback<int> and listener being added has type Callback");
    Messenger::Broadcast("Sig.Add", 5);
    EXPECT_EQ(received, 5);
}

TEST(MessengerTest, BroadcastOfAnotherSignatureIsRefused) {
    Messenger::AddListener("Sig.Broadcast", [] {});
    // The text names the event but not the argument types, so the int and the double broadcast
    // share it.
    const char* expected =
        "Broadcasting message \"Sig.Broadcast\" but listeners have a different signature than the "
        "broadcaster.";
    EXPECT_EQ(MessageOf<Messenger::BroadcastException>([] { Messenger::Broadcast("Sig.Broadcast", 1); }),
              expected);
    EXPECT_EQ(MessageOf<Messenger::BroadcastException>([] { Messenger::Broadcast("Sig.Broadcast", 1.0); }),
              expected);
}

TEST(MessengerTest, ReferenceAndConstDoNotChangeTheSignature) {
    std::string seen;
    Messenger::AddListener("Sig.Ref", [&](const std::string& text) { seen += text; });
    Messenger::AddListener("Sig.Ref", [&](std::string text) { seen += text; });
    const std::string text = "ab";
    Messenger::Broadcast("Sig.Ref", text);
    EXPECT_EQ(seen, "abab");
}

TEST(MessengerTest, AnyObjectFormCarriesEveryKind) {
    std::vector<std::string> kinds;
    Messenger::AddListener("Sig.Object",
                           [&](const std::any& value) { kinds.push_back(value.type().name()); });
    Messenger::Broadcast("Sig.Object", std::any(3));
    Messenger::Broadcast("Sig.Object", std::any(std::string("s")));
    // Type names differ between compilers, so only their number is checked.
    EXPECT_EQ(kinds.size(), 2u);
    // An int converts to std::any in C++, but the bus compares types exactly and refuses a bare 3.
    EXPECT_THROW(Messenger::Broadcast("Sig.Object", 3), Messenger::BroadcastException);
}

TEST(MessengerTest, RemovingTakesOffThatRegistrationAndTheLastOneTakesTheName) {
    int calls = 0;
    // The weights 1 and 10 tell the listeners apart: a total of 10 after one broadcast means only
    // second ran.
    auto first = Messenger::AddListener("Remove.Me", [&](int) { calls += 1; });
    auto second = Messenger::AddListener("Remove.Me", [&](int) { calls += 10; });
    Messenger::RemoveListener("Remove.Me", first);
    // Repeating the removal is quiet because second still keeps the name registered; an unknown
    // name throws, as RefusedRemovalsSayWhy checks.
    Messenger::RemoveListener("Remove.Me", first);  // already gone: nothing changes
    Messenger::Broadcast("Remove.Me", 0);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(InTable("Remove.Me"));

    Messenger::RemoveListener("Remove.Me", second);
    EXPECT_FALSE(InTable("Remove.Me"));
    Messenger::Broadcast("Remove.Me", 0);
    Messenger::Broadcast("Remove.Me");  // the name carries no signature any more
    EXPECT_EQ(calls, 10);
}

TEST(MessengerTest, RefusedRemovalsSayWhy) {
    auto intListener = Messenger::AddListener("Remove.Int", [](int) {});
    EXPECT_EQ(
        MessageOf<Messenger::ListenerException>(
            [&] { Messenger::RemoveListener("Remove.Never", intListener); }),
        "Attempting to remove listener for type \"Remove.Never\" but Messenger doesn't know about this event "
        "type.");

    // This handle belongs to another name, yet its removal from Remove.Int is refused over the
    // signature, Callback against Callback<int>.
    auto plain = Messenger::AddListener("Remove.Plain", [] {});
    EXPECT_EQ(
        MessageOf<Messenger::ListenerException>([&] { Messenger::RemoveListener("Remove.Int", plain); }),
        "Attempting to remove listener with inconsistent signature for event type Remove.Int. Current "
        "listeners have type Callback<int> and listener being removed has type Callback");
    EXPECT_TRUE(InTable("Remove.Int"));
}

// An empty handler registers the name with no listener: removing or broadcasting there is refused,
// and the first real listener, of any signature, takes the name.
TEST(MessengerTest, AnEmptyHandlerLeavesTheNameWithoutAListener) {
    auto empty = Messenger::AddListener("Empty.Name", std::function<void()>{});
    EXPECT_TRUE(InTable("Empty.Name"));
    EXPECT_EQ(MessageOf<Messenger::ListenerException>([&] { Messenger::RemoveListener("Empty.Name", empty); }),
              "Attempting to remove listener with for event type \"Empty.Name\" but current listener is null.");
    // Refused although the argument list matches the empty handler's signature; a name that was
    // never registered would be ignored instead.
    EXPECT_THROW(Messenger::Broadcast("Empty.Name"), Messenger::BroadcastException);

    int received = 0;
    auto listener = Messenger::AddListener("Empty.Name", [&](int value) { received = value; });
    Messenger::Broadcast("Empty.Name", 4);
    EXPECT_EQ(received, 4);
    // If this empty handler were stored, the name would outlast the removal of listener below.
    Messenger::AddListener("Empty.Name", std::function<void(int)>{});
    Messenger::RemoveListener("Empty.Name", listener);
    EXPECT_FALSE(InTable("Empty.Name")) << "an empty handler added beside a listener is not kept";
}

TEST(MessengerTest, ListenerMayRemoveItselfDuringTheBroadcast) {
    std::vector<int> calls;
    // Declared ahead because the lambda captures it by reference; the handle is assigned before a
    // broadcast runs the lambda.
    Messenger::Listener self;
    self = Messenger::AddListener("Remove.Self", [&] {
        calls.push_back(1);
        Messenger::RemoveListener("Remove.Self", self);
    });
    Messenger::AddListener("Remove.Self", [&] { calls.push_back(2); });
    Messenger::Broadcast("Remove.Self");
    Messenger::Broadcast("Remove.Self");
    // The first broadcast gives 1 and still reaches the second listener; the next one gives only
    // 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(MessengerTest, FailingListenerStopsTheBroadcastAndReachesTheBroadcaster) {
    int after = 0;
    Messenger::AddListener("Fail.Stop", [] { throw std::runtime_error("boom"); });
    Messenger::AddListener("Fail.Stop", [&] { ++after; });
    EXPECT_THROW(Messenger::Broadcast("Fail.Stop"), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(MessengerTest, CleanupKeepsOnlyPermanentNames) {
    Messenger::AddListener("Clean.Keep", [] {});
    Messenger::AddListener("Clean.Drop", [](int) {});
    Messenger::MarkAsPermanent("Clean.Keep");
    // This clears the shared bus of names from earlier tests too, apart from permanent ones, so a
    // test that needs a listener has to add it itself.
    Messenger::Cleanup();
    EXPECT_TRUE(InTable("Clean.Keep"));
    EXPECT_FALSE(InTable("Clean.Drop"));
    EXPECT_FALSE(InTable("Order.None"));
}

TEST(MessengerTest, PrintEventTableWritesHeaderEntriesAndABlankLine) {
    Messenger::AddListener("Print.Two", [](int, bool) {});
    platform::LogCapture log;
    Messenger::PrintEventTable();
    // Header, at least one entry and the closing line make three. Names from other tests may be
    // listed as well, so the count is a lower bound and the entry is searched for anywhere.
    ASSERT_GE(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines().front().message, "\t\t\t=== MESSENGER PrintEventTable ===");
    EXPECT_TRUE(log.Contains("\t\t\tPrint.Two\t\tCallback<int, bool>"));
    EXPECT_EQ(log.Lines().back().message, "\n");
}
