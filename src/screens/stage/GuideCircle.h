#pragma once
#include <memory>

#include "platform/assets/Template.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneObject.h"

namespace game {

// The first-battle guide ring that the stage screens put on their buttons until the player has
// fought once: its template is loaded only while the player has not been guided, and the ring
// comes from the object pool and goes back there.
class GuideCircle {
public:
    platform::Task<void> LoadResources();
    // A ring under `parent` at its centre, unless one is shown or the player was guided.
    void Show(platform::SceneObject* parent);
    // Returns a shown ring to the pool.
    void Remove();
    bool IsShown() const { return static_cast<bool>(fxCircleInst); }

    platform::Weak<platform::SceneObject> fxCircleInst;

private:
    std::shared_ptr<platform::Template> guidePrefab_;
};

}  // namespace game
