#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// A fixed place of an item grid (bag, warehouse, worn or forge slot) that an item cell can be
// dropped on: which slot order or worn slot it stands for, whether it is a warehouse cell and
// whether it is locked. The lock icon, focus mark and type label are child paths of the template.
class SwapableTag : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equip/EmptySlot";

    int order = -1;
    int slotWhere = -1;  // the worn slot's equipment type; -1 for grid cells
    bool isStoreSlot = false;
    platform::Image* lockIcon = nullptr;
    platform::Image* frame = nullptr;
    platform::Button* button = nullptr;
    platform::SceneObject* focus = nullptr;
    platform::Text* txtType = nullptr;

    bool isLock() const { return _isLock; }
    void isLock(bool value);
    void Focus(bool shown);

    // Settings: "order", "slotWhere", "isStoreSlot", and the child paths "lockIcon", "focus",
    // "txtType".
    void Configure(const nlohmann::json& settings) override;
    void Start() override;

private:
    // Finds the template's marks by their child paths, once.
    void Resolve();
    bool resolved_ = false;
    bool _isLock = false;
    std::string lockIconPath_, focusPath_, txtTypePath_;
};

}  // namespace game
