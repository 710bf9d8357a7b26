#pragma once
#include <vector>

#include "platform/scene/SceneObject.h"

namespace game {

// Draw order among siblings: the last child is drawn on top.
class SiblingOrder {
public:
    static void SetAsLastSibling(platform::SceneObject& object) {
        if (auto* parent = object.Parent()) object.SetParent(parent);
    }
    static void SetAsFirstSibling(platform::SceneObject& object) {
        auto* parent = object.Parent();
        if (!parent) return;
        std::vector<platform::SceneObject*> others;
        for (auto& child : parent->Children())
            if (child.get() != &object) others.push_back(child.get());
        for (auto* other : others) other->SetParent(parent);
    }
};

}  // namespace game
