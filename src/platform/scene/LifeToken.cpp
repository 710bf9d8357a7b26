/*
 * Makes tokens that ask a weak handle whether the owner is still there, and combine the answer
 * with a cancel flag that copies share. A guarded callback holds its own copy of the token.
 */
#include "platform/scene/LifeToken.h"

#include "platform/scene/SceneObject.h"

namespace platform {

LifeToken::LifeToken(std::function<bool()> ownerAlive)
    : ownerAlive_(std::move(ownerAlive)), cancelled_(std::make_shared<bool>(false)) {}

LifeToken LifeToken::Of(SceneObject& object) {
    return LifeToken([handle = object.Handle()] { return static_cast<bool>(handle); });
}

LifeToken LifeToken::Of(Component& component) {
    return LifeToken([handle = Weak<Component>(&component)] {
        const Component* c = handle.Get();
        return c && c->gameObject() && !c->gameObject()->IsDestroyed();
    });
}

// ownerAlive_ is tested first, so a default token stops before its null cancelled_ is
// dereferenced.
bool LifeToken::IsAlive() const { return ownerAlive_ && !*cancelled_ && ownerAlive_(); }

void LifeToken::Cancel() const {
    if (cancelled_) *cancelled_ = true;
}

std::function<void()> LifeToken::Guard(std::function<void()> callback) const {
    return [token = *this, callback = std::move(callback)] {
        if (token.IsAlive() && callback) callback();
    };
}

}  // namespace platform
