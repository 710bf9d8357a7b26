/*
 * Covers a global slot per interface type that holds one shared implementation: Install fills or
 * replaces it, Installed gives a pointer or null, Get gives a reference or throws, and Uninstall
 * empties it.
 */
#include "framework/core/Port.h"

#include <gtest/gtest.h>

#include "platform/core/ServiceRegistry.h"

#include <memory>
#include <string>

namespace {

struct Weather {
    virtual ~Weather() = default;
    virtual std::string Today() = 0;
};

// A second interface that is never installed, to show that filling the Weather slot leaves its
// slot empty.
struct Tides {
    virtual ~Tides() = default;
};

struct Sunny : Weather {
    std::string Today() override { return "sun"; }
};

struct Rainy : Weather {
    std::string Today() override { return "rain"; }
};

class PortTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Slots outlive a test, and the first test needs its slot empty.
        platform::ResetServices();
    }
};

TEST_F(PortTest, AnEmptyPortIsNullAndReadingItNamesTheInterface) {
    EXPECT_EQ(game::Port<Weather>::Installed(), nullptr);
    try {
        game::Port<Weather>::Get();
        FAIL() << "reading an empty port must throw";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Weather"), std::string::npos) << error.what();
    }
}

TEST_F(PortTest, TheLastInstallServesAndEachInterfaceHasItsOwnSlot) {
    auto sunny = std::make_shared<Sunny>();
    game::Port<Weather>::Install(sunny);
    EXPECT_EQ(game::Port<Weather>::Installed(), sunny.get());
    EXPECT_EQ(game::Port<Tides>::Installed(), nullptr);

    game::Port<Weather>::Install(std::make_shared<Rainy>());
    EXPECT_EQ(game::Port<Weather>::Get().Today(), "rain");
}

TEST_F(PortTest, TheHolderSharesOwnershipUntilUninstalled) {
    // Watches the object without keeping it alive, so after the inner block the port is its only
    // owner.
    std::weak_ptr<Weather> watched;
    {
        auto sunny = std::make_shared<Sunny>();
        watched = sunny;
        game::Port<Weather>::Install(sunny);
    }
    EXPECT_FALSE(watched.expired());
    game::Port<Weather>::Uninstall();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(game::Port<Weather>::Installed(), nullptr);
}

}  // namespace
