#pragma once
#include <cstdint>

#include "platform/scene/SceneObject.h"

namespace platform {

// Marks something worked out from the scene tree alone: it holds while the tree's change count
// (SceneObject::TreeChanges) stays where it was when marked. A new or dropped mark holds for no tree.
class TreeMark {
public:
    bool Holds() const { return at_ == SceneObject::TreeChanges(); }
    void Mark() { at_ = SceneObject::TreeChanges(); }
    void Drop() { at_ = kNone; }

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    std::uint64_t at_ = kNone;
};

}  // namespace platform
