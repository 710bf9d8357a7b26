#pragma once
#include <vector>

#include "platform/pool/PoolHandler.h"
#include "battle/ui/TransformAnimationCurve.h"
#include "config/Color.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform

namespace game {

// One floating combat text on the combat canvas: it starts above a projected point and plays its
// fade, size and movement curves over its duration on scaled time; the pool takes it back.
class FloatTipsText : public platform::Component, public platform::PoolHandler {
public:
    platform::Text* txtTips = nullptr;
    float duration = 1;
    std::vector<TransformAnimationCurve> curves;
    platform::Vector3 offset;
    platform::Weak<platform::SceneObject> avatarTrans;
    platform::Vector3 worldPos;
    TransformAnimationCurve _currentCurve;
    int _curveIndex = 0;
    float _elapsedTime = 0;
    float _fontSize = 0;
    Color _color{1, 1, 1, 1};
    bool isActive = false;
    platform::RectTransform* rectTrans = nullptr;
    float scaleMultipler = 1;
    platform::Vector3 startLocalPos;
    float yOffset = 0;

    void Awake() override;
    void Update() override;
    void OnSpawned() override;
    void OnDespawned() override;
    // Settings: "duration", "offset" {x, y, z}, "curves" (a list of curve sets), "text" (child path
    // of the text element, the object itself when absent).
    void Configure(const nlohmann::json& settings) override;

    void SetText(const std::string& text);
    void SetColor(const Color& color);
    // Alpha, font size and canvas position at `percent` of the life.
    void SetConfig(float percent);
    float normalizeTime() const { return duration > 0 ? _elapsedTime / duration : 0; }

private:
    platform::Text* TextElement();
    std::string textPath_;
};

}  // namespace game
