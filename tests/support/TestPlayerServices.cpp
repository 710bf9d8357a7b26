/*
 * Connects a fresh set of player services to its port and hands it back, so the test can still
 * change its fields.
 */
#include "support/TestPlayerServices.h"

#include "app/GamePorts.h"
#include "framework/core/Port.h"

namespace game::test {

std::shared_ptr<TestPlayerServices> TestPlayerServices::Install() {
    auto services = std::make_shared<TestPlayerServices>();
    GamePorts{.playerServices = services}.Connect();
    return services;
}

void TestPlayerServices::Uninstall() { Port<PlayerServices>::Uninstall(); }

}  // namespace game::test
