#pragma once
#include <cstdint>

namespace game {

// A reference count carried by shared records; 0 when made.
class Reference {
public:
    virtual ~Reference() = default;

    void Retain() { ++refCount; }
    void Release() { --refCount; }
    bool IsUnused() const { return refCount <= 0; }

    int32_t refCount = 0;
};

}  // namespace game
