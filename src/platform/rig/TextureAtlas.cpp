/*
 * Finds an atlas edge and a scale at which all textures fit, trying Place at full size on growing
 * squares first and shrinking the textures only at the maximum edge.
 */
#include "platform/rig/TextureAtlas.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// Shelf placement of scaled sizes into an edge × edge square; none when they overflow it.
std::optional<std::vector<UvRect>> Place(const std::vector<Vector2Int>& sizes, float scale, int padding, int edge) {
    std::vector<UvRect> rects;
    float x = 0, y = 0, rowHeight = 0;
    for (Vector2Int s : sizes) {
        float w = s.x * scale, h = s.y * scale;
        // The x > 0 check keeps a texture too wide for the square from opening row after row; it
        // fails below instead.
        if (x > 0 && x + w > edge) {
            x = 0;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        if (w > edge || y + h > edge) return std::nullopt;
        rects.push_back({x / edge, y / edge, w / edge, h / edge});
        x += w + padding;
        rowHeight = std::max(rowHeight, h);
    }
    return rects;
}

}  // namespace

AtlasLayout PackTextures(const std::vector<Vector2Int>& sizes, int padding, int maximumSize) {
    for (int edge = 1;; edge *= 2) {
        // Clamped so a maximum that is no power of two is still tried: with 100, the edges end 64,
        // 100.
        edge = std::min(edge, maximumSize);
        if (auto rects = Place(sizes, 1, padding, edge)) return {*rects, edge};
        if (edge == maximumSize) break;
    }
    for (float scale = 0.5f; scale > 1e-4f; scale *= 0.5f)
        if (auto rects = Place(sizes, scale, padding, maximumSize)) return {*rects, maximumSize};
    // Nothing fitted even at the smallest scale: every rectangle is empty, though there is still
    // one per size.
    return {std::vector<UvRect>(sizes.size()), maximumSize};
}

}  // namespace platform
