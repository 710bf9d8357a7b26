#include "support/TestPlayerServices.h"

namespace game::test {

std::shared_ptr<TestPlayerServices> TestPlayerServices::Install() {
    auto services = std::make_shared<TestPlayerServices>();
    PlayerServices::Install(services);
    return services;
}

void TestPlayerServices::Uninstall() { PlayerServices::Install(nullptr); }

}  // namespace game::test
