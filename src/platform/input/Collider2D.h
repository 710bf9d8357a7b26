#pragma once
#include <functional>
#include <vector>

#include "platform/input/Bounds.h"
#include "platform/scene/Component.h"

namespace platform {

// A box collider of a 2D object, in the object's x-y plane (the box has no depth). As a trigger it
// reports contacts: there is no physics here, so the code standing in for it (a test, a console)
// says when two colliders start or stop touching, and both hear of the other.
class Collider2D : public Component {
public:
    using ContactHandler = std::function<void(Collider2D& other)>;

    Vector2 offset;
    Vector2 size{1, 1};

    Bounds bounds() const;
    // Settings: "offset" and "size" as [x, y].
    void Configure(const nlohmann::json& settings) override;

    void OnTriggerEnter(ContactHandler handler) { enterHandlers_.push_back(std::move(handler)); }
    void OnTriggerExit(ContactHandler handler) { exitHandlers_.push_back(std::move(handler)); }
    static void Enter(Collider2D& a, Collider2D& b);
    static void Exit(Collider2D& a, Collider2D& b);

private:
    static void Raise(const std::vector<ContactHandler>& handlers, Collider2D& other);

    std::vector<ContactHandler> enterHandlers_;
    std::vector<ContactHandler> exitHandlers_;
};

}  // namespace platform
