#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"

namespace {
struct LateKind : platform::Component {};

// Read while this file is being initialised, above the row that gives the kind: a table that
// registrations fill at start-up held no such kind yet, whatever the order of the files.
const bool madeBeforeItsRow = platform::ComponentRegistry::Create("ComponentRegistryTestLateKind") != nullptr;
}  // namespace

PLATFORM_COMPONENT_KIND(LateKind, "ComponentRegistryTestLateKind");

TEST(ComponentRegistryTest, AKindIsThereForALookupMadeBeforeItsFileIsInitialised) {
    EXPECT_TRUE(madeBeforeItsRow);
    auto made = platform::ComponentRegistry::Create("ComponentRegistryTestLateKind");
    EXPECT_NE(dynamic_cast<LateKind*>(made.get()), nullptr);
    EXPECT_EQ(platform::ComponentRegistry::Create("ComponentRegistryTestNoSuchKind"), nullptr);
}
