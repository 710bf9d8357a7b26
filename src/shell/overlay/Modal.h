#pragma once
#include <memory>

#include "platform/ui/RectTransform.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class MapController;

class ModalComps : public Comps<ModalComps> {
public:
    platform::RectTransform* Background = nullptr;

    static const BindingTable<ModalComps>& Table();
};

// A test screen: each time it is shown, the map controller places a resource decal on the next
// resource cell of the scene's battleground.
class Modal : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"Modal", "Test1", false};

    void Init() override;
    void OnShow() override;

    std::unique_ptr<ModalComps> comps;
    std::shared_ptr<MapController> mapController;  // from the injector when the screen is made
};

template <>
inline const ComponentUIAttribute* kComponentUI<Modal> = &Modal::componentUI;

}  // namespace game
