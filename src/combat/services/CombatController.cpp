/*
 * Keeps the one battle controller in a function-local static, created on first use. Installing a
 * null pointer empties the slot again, after which HasInstance is false and Instance throws.
 */
#include "combat/services/CombatController.h"

#include <stdexcept>

namespace game {

std::shared_ptr<CombatController>& CombatController::Installed() {
    static std::shared_ptr<CombatController> controller;
    return controller;
}

void CombatController::Install(std::shared_ptr<CombatController> controller) {
    Installed() = std::move(controller);
}

bool CombatController::HasInstance() {
    return Installed() != nullptr;
}

CombatController& CombatController::Instance() {
    if (!Installed()) throw std::logic_error("CombatController: no battle controller installed");
    return *Installed();
}

}  // namespace game
