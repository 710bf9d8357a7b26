#pragma once
#include <vector>

#include "platform/core/Vector.h"

namespace platform {

// A rectangle in texture space, shares of the atlas (0..1).
struct UvRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const UvRect&, const UvRect&) = default;
};

// Packs textures into one atlas: rows left to right, bottom to top, `padding` pixels between
// textures. The atlas grows in powers of two up to `maximumSize`; when the textures still do not
// fit, every one is scaled down alike until they do. Returns one rectangle per size, in order, and
// the atlas's final edge.
struct AtlasLayout {
    std::vector<UvRect> rects;
    int size = 0;
};
AtlasLayout PackTextures(const std::vector<Vector2Int>& sizes, int padding, int maximumSize);

}  // namespace platform
