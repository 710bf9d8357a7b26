#pragma once
#include <memory>

#include "platform/assets/Material.h"
#include "platform/core/Vector.h"
#include "platform/input/Renderer.h"
#include "platform/scene/Component.h"

namespace game {

// Scrolls the texture of its object's material at a constant speed, after a delay, on scaled time.
class OffsetUVAnimation : public platform::Component {
public:
    static constexpr const char* TextureProperty = "_BaseMap";

    float offsetSpeedX = 2;
    float offsetSpeedY = 2;
    float delay = 0;
    float startTime = 0;
    platform::Weak<platform::Renderer> render;
    std::shared_ptr<platform::Material> target;
    platform::Vector2 offset;

    void Start() override;
    void Update() override;
    // Settings: "offsetSpeedX", "offsetSpeedY", "delay".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
