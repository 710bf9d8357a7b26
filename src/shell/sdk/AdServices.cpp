#include "shell/sdk/AdServices.h"

namespace game {
namespace {
std::shared_ptr<AdServices>& Installed() {
    static std::shared_ptr<AdServices> services;
    return services;
}
}  // namespace

AdServices& AdServices::Current() {
    if (!Installed()) Installed() = DefaultAdServices();
    return *Installed();
}

void AdServices::Install(std::shared_ptr<AdServices> services) { Installed() = std::move(services); }

}  // namespace game
