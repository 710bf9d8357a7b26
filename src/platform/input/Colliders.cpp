/*
 * Computes the world-space boxes of 3D and 2D colliders, reads their settings and passes contacts
 * between 2D colliders. Both kinds of box come from one helper, a 2D box being one with zero
 * depth. They are worked out at each call from the object's current position and scale, so nothing
 * needs refreshing after a move.
 */
#include <nlohmann/json.hpp>

#include "platform/input/Collider.h"
#include "platform/input/Collider2D.h"
#include "platform/input/WorldTransform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Collider, "BoxCollider");
PLATFORM_COMPONENT_KIND(Collider2D, "BoxCollider2D");

// Offset and size are scaled per axis; the object's angles play no part. An object at x 10 with
// scale 2, center.x 1 and size.x 3 gives 12 and 6.
Bounds BoxAround(const SceneObject& object, Vector3 center, Vector3 size) {
    Vector3 scale = WorldTransform::Scale(object);
    Vector3 at = object.Position();
    return {{at.x + center.x * scale.x, at.y + center.y * scale.y, at.z + center.z * scale.z},
            {size.x * scale.x, size.y * scale.y, size.z * scale.z}};
}

// A missing key keeps the fallback, so settings may be partial. A key that is present needs an
// element for each axis, as at() throws on a shorter array.
template <typename V>
V Read(const nlohmann::json& settings, const char* key, V fallback) {
    if (!settings.contains(key)) return fallback;
    const auto& values = settings.at(key);
    V read = fallback;
    read.x = values.at(0).get<float>();
    read.y = values.at(1).get<float>();
    if constexpr (requires { read.z; }) read.z = values.at(2).get<float>();
    return read;
}
}  // namespace

Bounds Collider::bounds() const { return BoxAround(*gameObject(), center, size); }

void Collider::Configure(const nlohmann::json& settings) {
    center = Read(settings, "center", center);
    size = Read(settings, "size", size);
    isTrigger = settings.value("isTrigger", isTrigger);
}

Bounds Collider2D::bounds() const { return BoxAround(*gameObject(), {offset.x, offset.y, 0}, {size.x, size.y, 0}); }

void Collider2D::Configure(const nlohmann::json& settings) {
    offset = Read(settings, "offset", offset);
    size = Read(settings, "size", size);
}

// Handlers of a run first; an exception from one of them keeps b from being told.
void Collider2D::Enter(Collider2D& a, Collider2D& b) {
    Raise(a.enterHandlers_, b);
    Raise(b.enterHandlers_, a);
}

void Collider2D::Exit(Collider2D& a, Collider2D& b) {
    Raise(a.exitHandlers_, b);
    Raise(b.exitHandlers_, a);
}

// A copy is walked, so a handler may add handlers.
void Collider2D::Raise(const std::vector<ContactHandler>& handlers, Collider2D& other) {
    // Handlers added to this list during the walk are first called at the next contact.
    for (const ContactHandler& handler : std::vector(handlers)) handler(other);
}

}  // namespace platform
