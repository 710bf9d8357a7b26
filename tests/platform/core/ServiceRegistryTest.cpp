/*
 * Checks how entries of a registry keyed by type come in, get replaced and are dropped. Entries
 * are made on demand, provided or installed, and a reset drops them stage by stage, newest first
 * within a stage. The helper types act while they are made or destroyed: some note their number in
 * a shared list, others call back into the registry. The reset after a test adds to that list too,
 * so it is cleared before the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ServiceRegistry.h"

using platform::ServiceRegistry;

namespace {

std::vector<std::string> dropped;

// A service that notes its drop; `Next` makes another entry of the registry while it goes.
template <int N>
struct Noted {
    ~Noted() { dropped.push_back("Noted" + std::to_string(N)); }
};
struct MakesAnotherWhenDropped {
    ~MakesAnotherWhenDropped() { ServiceRegistry::FindOrMake<Noted<9>>(); }
};
struct ReadsItselfWhenMade {
    ReadsItselfWhenMade() { ServiceRegistry::FindOrMake<ReadsItselfWhenMade>(); }
};

class ServiceRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { dropped.clear(); }
    void TearDown() override { platform::ResetServices(); }
};

}  // namespace

TEST_F(ServiceRegistryTest, ResetDropsEveryEntryNewestFirstAndWhatTheyMakeWhileTheyGo) {
    ServiceRegistry::Install(std::make_shared<Noted<1>>());
    ServiceRegistry::FindOrMake<MakesAnotherWhenDropped>();
    ServiceRegistry::FindOrMake<Noted<2>>();
    ServiceRegistry::Provide(std::make_shared<Noted<3>>());

    // Noted3 and Noted2 go first as the newest. Dropping MakesAnotherWhenDropped then makes
    // Noted9, now the newest entry, so it goes before Noted1.
    platform::ResetServices();

    EXPECT_EQ(dropped, (std::vector<std::string>{"Noted3", "Noted2", "Noted9", "Noted1"}));
    EXPECT_EQ(ServiceRegistry::Find<Noted<1>>(), nullptr);
    EXPECT_EQ(ServiceRegistry::Find<Noted<9>>(), nullptr);
    EXPECT_EQ(ServiceRegistry::Find<MakesAnotherWhenDropped>(), nullptr);
}

TEST_F(ServiceRegistryTest, OneEntryPerTypeMadeOnceAndReplacedByAnInstall) {
    // The struct named in the template argument is just a key and needs no definition. Each call
    // returns the same int for that key, starting at 0.
    const auto counter = [] { return &platform::RunValue<struct Counter, int>(); };
    const auto other = [] { return &platform::RunValue<struct OtherCounter, int>(); };
    ++*counter();
    EXPECT_EQ(*counter(), 1);
    EXPECT_EQ(*other(), 0) << "another key is another value";

    Noted<4>& made = ServiceRegistry::FindOrMake<Noted<4>>();
    // Created while the made entry is still alive, so the two cannot share an address and
    // comparing addresses below is meaningful. After the Install, made refers to a destroyed
    // object and only its address may be used.
    auto installed = std::make_shared<Noted<4>>();
    ServiceRegistry::Install(installed);
    EXPECT_EQ(dropped, std::vector<std::string>{"Noted4"}) << "the made one goes";
    EXPECT_NE(&ServiceRegistry::FindOrMake<Noted<4>>(), &made);
    EXPECT_EQ(ServiceRegistry::Find<Noted<4>>(), installed.get());

    // The local shared_ptr still owns the object, so this removes the registry's entry without
    // destroying it.
    ServiceRegistry::Uninstall<Noted<4>>();
    EXPECT_EQ(ServiceRegistry::Find<Noted<4>>(), nullptr);
}

TEST_F(ServiceRegistryTest, OnlyWhatIsInstalledCountsAsLeftByATest) {
    ServiceRegistry::FindOrMake<Noted<5>>();
    ServiceRegistry::Provide(std::make_shared<Noted<6>>());
    ServiceRegistry::Install(std::make_shared<Noted<7>>());
    const auto names = ServiceRegistry::InstalledNames();
    ASSERT_EQ(names.size(), 1u);
    // Only part of the name is compared, as the full spelling of a type may carry more, such as
    // its namespace.
    EXPECT_NE(names[0].find("Noted<7>"), std::string::npos) << names[0];
}

TEST_F(ServiceRegistryTest, AnEntryThatReadsItselfWhileMadeIsReportedNotDeadlocked) {
    EXPECT_THROW(ServiceRegistry::FindOrMake<ReadsItselfWhenMade>(), std::logic_error);
    // A constructor that throws leaves no half-made entry behind.
    EXPECT_EQ(ServiceRegistry::Find<ReadsItselfWhenMade>(), nullptr);
}

TEST_F(ServiceRegistryTest, ResetDropsStageByStageAndOnlyTheStagesAskedFor) {
    using Stage = ServiceRegistry::Stage;
    ServiceRegistry::FindOrMake<Noted<1>>(Stage::Services);
    ServiceRegistry::FindOrMake<Noted<2>>(Stage::World);
    ServiceRegistry::FindOrMake<Noted<3>>(Stage::Scene);
    ServiceRegistry::FindOrMake<Noted<4>>(Stage::World);
    ServiceRegistry::FindOrMake<Noted<5>>(Stage::Threads);

    // Both ends of the range are included. Noted3 goes first because its stage does, although
    // Noted4 is newer; within World, Noted4 goes before the older Noted2.
    ServiceRegistry::Reset(Stage::Scene, Stage::World);
    EXPECT_EQ(dropped, (std::vector<std::string>{"Noted3", "Noted4", "Noted2"}));
    EXPECT_NE(ServiceRegistry::Find<Noted<1>>(), nullptr);
    EXPECT_NE(ServiceRegistry::Find<Noted<5>>(), nullptr);

    platform::ResetServices();
    EXPECT_EQ(dropped, (std::vector<std::string>{"Noted3", "Noted4", "Noted2", "Noted5", "Noted1"}));
}
