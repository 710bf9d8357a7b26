/*
 * Keeps the installed player progression in a function-local static slot. Instance throws while
 * the slot is empty, so code that can run without progression asks HasInstance first.
 */
#include "combat/services/PlayerServices.h"

#include <stdexcept>

namespace game {

std::shared_ptr<PlayerServices>& PlayerServices::Installed() {
    static std::shared_ptr<PlayerServices> services;
    return services;
}

void PlayerServices::Install(std::shared_ptr<PlayerServices> services) { Installed() = std::move(services); }

bool PlayerServices::HasInstance() { return Installed() != nullptr; }

PlayerServices& PlayerServices::Instance() {
    if (!Installed()) throw std::logic_error("PlayerServices: no player progression installed");
    return *Installed();
}

}  // namespace game
