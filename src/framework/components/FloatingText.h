#pragma once
#include <string>

#include "platform/core/Vector.h"
#include "platform/input/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// How a target's size is measured: by its 3D or its 2D collider.
enum class ObjectType : int { Type3D = 0, Type2D = 1 };

// A screen label that follows a scene object: each frame it sits above the target's collider,
// projected through a camera, moved by an offset in screen pixels.
class FloatingText : public platform::Component {
public:
    // A new label under the overlay canvas "FloatingText", made on first use.
    static FloatingText* Create();

    const std::string& TextValue() const;
    void SetTextValue(const std::string& value);
    platform::Vector2 OffsetPos() const { return _offsetPos; }
    void SetOffsetPos(platform::Vector2 value) { _offsetPos = value; }
    platform::SceneObject* Target() const { return target_.Get(); }
    void SetTarget(platform::SceneObject* value) { target_ = value ? value->Handle() : nullptr; }
    platform::Camera* Camera() const { return camera_.Get(); }
    void SetCamera(platform::Camera* value) { camera_ = platform::Weak<platform::Camera>(value); }
    ObjectType ModelType() const { return _modelType; }
    void SetModelType(ObjectType value) { _modelType = value; }

    // The top centre of the target's collider; the target's position when it has none.
    platform::Vector3 CaculatePosition() const;

    void Awake() override;
    void Update() override;

private:
    platform::Weak<platform::Text> _text;
    platform::Weak<platform::RectTransform> _rect;
    platform::Vector2 _offsetPos{0, 30};
    ObjectType _modelType = ObjectType::Type3D;
    platform::Weak<platform::SceneObject> target_;
    platform::Weak<platform::Camera> camera_;
};

}  // namespace game
