/*
 * Binds one background element and, on each show, asks the injected map controller to dispatch a
 * card, so repeated shows repeat that effect.
 */
#include "shell/overlay/Modal.h"

#include "battle/flow/MapController.h"
#include "framework/core/Injector.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(Modal::componentUI.path(), &ModalComps::Missing);
GAME_INJECT_FIELDS(Modal, {Inject(&Modal::mapController)});
}  // namespace

const BindingTable<ModalComps>& ModalComps::Table() {
    using T = BindingTable<ModalComps>;
    static const T table{T::Bind("Background", "Background", &ModalComps::Background)};
    return table;
}

void Modal::Init() {
    comps = std::make_unique<ModalComps>();
    comps->Init(transform());
}

void Modal::OnShow() {
    // Without a controller the screen still opens and does nothing more.
    if (mapController) mapController->DispatchCard();
}

}  // namespace game
