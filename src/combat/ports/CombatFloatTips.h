#pragma once
#include <string>

#include "config/Color.h"
#include "platform/core/Vector.h"

namespace platform {
class SceneObject;
}

namespace game {

// Floating combat texts: fire-and-forget, pooled, rising and fading, through
// Port<CombatFloatTips>. The battle provides them; while none is installed the texts are dropped.
class CombatFloatTips {
public:
    virtual ~CombatFloatTips() = default;

    // Above a combatant, in white.
    virtual void SpawnAndShow(platform::SceneObject* combatant, const std::string& text) = 0;
    // Above a combatant in a colour, lifted by `yOffset`.
    virtual void SpawnAndShow(platform::SceneObject* combatant, const std::string& text, const Color& color,
                              float yOffset) = 0;
    // At a world position, in white or in a colour.
    virtual void SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text) = 0;
    virtual void SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text,
                              const Color& color) = 0;
    // At a world position in a colour, drawn `scale` times its size (a hit's numbers by its kind).
    virtual void SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text, const Color& color,
                              float scale) = 0;
};

}  // namespace game
