#pragma once
#include <memory>

#include "platform/assets/Material.h"
#include "platform/scene/Component.h"

namespace platform {

// The streak a weapon leaves behind as data: its material, whether it has been set up and whether
// it is drawing now (nothing is drawn here).
class WeaponTrail : public Component {
public:
    std::shared_ptr<Material> material;

    void Init() { initialised_ = true; }
    void Activate() { active_ = initialised_; }
    void Deactivate() { active_ = false; }
    bool IsInitialised() const { return initialised_; }
    bool IsActive() const { return active_; }

    void OnDisable() override { Deactivate(); }

private:
    bool initialised_ = false;
    bool active_ = false;
};

}  // namespace platform
