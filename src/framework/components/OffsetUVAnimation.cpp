/*
 * Start looks up the renderer and notes the time; Update then waits out the delay and adds speed
 * times frame time to a running offset, which it hands to the renderer. Without a renderer nothing
 * moves.
 */
#include "framework/components/OffsetUVAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(OffsetUVAnimation, "OffsetUVAnimation");

float Now() { return static_cast<float>(platform::Time::TimeSinceStart()); }
}  // namespace

void OffsetUVAnimation::Start() {
    render = platform::Weak<platform::Renderer>(gameObject()->GetComponent<platform::Renderer>());
    startTime = Now();
    GAME_LOG(std::string("OffsetUVAnimation, target: ") + (target ? target->name : ""));
}

void OffsetUVAnimation::Update() {
    platform::Renderer* renderer = render.Get();
    // The comparison is strict: started at 10 with a delay of 1, scrolling begins on the first
    // frame after 11.
    if (!renderer || Now() - startTime - delay <= 0) return;
    const float dt = platform::Time::DeltaTime();
    // At speed 2, a frame of 0.05 seconds adds 0.1 to the offset.
    if (offsetSpeedX != 0) offset.x += offsetSpeedX * dt;
    if (offsetSpeedY != 0) offset.y += offsetSpeedY * dt;
    renderer->SetTextureOffset(TextureProperty, offset);
}

void OffsetUVAnimation::Configure(const nlohmann::json& settings) {
    offsetSpeedX = settings.value("offsetSpeedX", offsetSpeedX);
    offsetSpeedY = settings.value("offsetSpeedY", offsetSpeedY);
    delay = settings.value("delay", delay);
}

}  // namespace game
