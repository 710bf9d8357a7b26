#include <gtest/gtest.h>

#include <string>

#include "platform/core/ServiceRegistry.h"

namespace {

// Every test ends with no service installed: a stand-in or implementation a test installs is its
// fixture's to take out (ResetServices in its tear-down), and one left behind fails the test that
// left it. Everything made on first use is dropped here too, so each test starts from nothing.
class ServicesLeftCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::string left;
        for (const std::string& name : platform::ServiceRegistry::InstalledNames()) left += " " + name;
        if (!left.empty()) ADD_FAILURE() << "the test left services installed:" << left;
        platform::ResetServices();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // The check runs before the printer, so a test it fails is printed as failed.
    ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new ServicesLeftCheck);
    if (printer) listeners.Append(printer);
    return RUN_ALL_TESTS();
}
