/*
 * Tests two ways to have one object per class: Singleton, which runs a virtual Init and can be
 * reset, and TSingleton, which calls a private constructor opened to it. Static counters show how
 * many objects were built, and eight threads asking at once must get one address. The
 * CountingManager tests start with ResetInstance, since the instance outlives a test.
 */
#include "framework/core/Singleton.h"
#include "framework/core/TSingleton.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace {
struct CountingManager : game::Singleton<CountingManager> {
    // `inits` adds up over all objects while `initsOfThis` belongs to one, so only the second
    // shows that a duplicate ran its own Init.
    static inline int inits = 0;
    int initsOfThis = 0;
    void Init() override {
        ++inits;
        ++initsOfThis;
    }
};

struct SelfReadingManager : game::Singleton<SelfReadingManager> {
    void Init() override { Instance(); }
};

// Opens its private constructor to TSingleton alone.
class SoundBank {
public:
    static inline int constructed = 0;

private:
    friend class game::TSingleton<SoundBank>;
    SoundBank() { ++constructed; }
};
struct OpenBank {};  // a public constructor
class ClosedBank {   // a private one TSingleton cannot reach
    ClosedBank() = default;
};
}  // namespace

TEST(Singleton, FirstReadsReturnOneObjectInitialisedOnce) {
    CountingManager::ResetInstance();
    CountingManager::inits = 0;
    auto& a = CountingManager::Instance();
    auto& b = CountingManager::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(CountingManager::inits, 1);
    EXPECT_EQ(a.initsOfThis, 1);
}

TEST(Singleton, SecondConstructionIsReportedRunsInitAndKeepsTheInstance) {
    CountingManager::ResetInstance();
    auto& first = CountingManager::Instance();
    platform::LogCapture log;
    // Create builds an object besides the current instance. The duplicate is reported as an error
    // but still gets its Init and goes to the caller, while Instance() stays with the first.
    auto second = CountingManager::Create();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Singleton Instance is not null, CountingManager"));
    EXPECT_EQ(second->initsOfThis, 1);
    EXPECT_EQ(&CountingManager::Instance(), &first);
}

TEST(Singleton, ConcurrentFirstAccessBuildsOneObject) {
    CountingManager::ResetInstance();
    CountingManager::inits = 0;
    std::vector<std::thread> threads;
    std::vector<CountingManager*> seen(8);
    // `i` is captured by value because the loop goes on changing it. `seen` already has its full
    // size, so the threads write to separate elements without a lock.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &CountingManager::Instance(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(CountingManager::inits, 1);
}

TEST(Singleton, InitReadingItsOwnInstanceFailsInsteadOfDeadlocking) {
    EXPECT_THROW(SelfReadingManager::Instance(), std::logic_error);
    EXPECT_FALSE(SelfReadingManager::HasInstance());
}

TEST(TSingleton, BuildsOneObjectThroughThePrivateConstructor) {
    // Nothing resets a TSingleton here, so the count reaches 1 only if this test is the first to
    // ask for SoundBank.
    SoundBank::constructed = 0;
    std::vector<std::thread> threads;
    std::vector<SoundBank*> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &game::TSingleton<SoundBank>::Instance(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(SoundBank::constructed, 1);
}

TEST(TSingleton, ClassWithoutAReachablePrivateConstructorFails) {
    // The unary plus turns both lambdas into plain function pointers, giving the braced list a
    // single element type.
    for (auto instance : {+[] { game::TSingleton<OpenBank>::Instance(); }, +[] { game::TSingleton<ClosedBank>::Instance(); }}) {
        try {
            instance();
            ADD_FAILURE() << "built";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "class must contain a private constructor");
        }
    }
}
