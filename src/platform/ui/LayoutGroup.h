#pragma once
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its rectangle (those with a rectangle that do not ignore layout),
// anchoring each to the top-left corner. Subclasses decide the places; every group also reports the
// size its children need, for content size fitters and outer groups.
class LayoutGroup : public Component {
public:
    LayoutGroup();
    LayoutGroup(const LayoutGroup&) = delete;
    LayoutGroup& operator=(const LayoutGroup&) = delete;
    ~LayoutGroup() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size the children need, padding included (0 = width, 1 = height).
    virtual float PreferredSize(int axis) const = 0;
    std::vector<RectTransform*> Children() const;

    void OnEnable() override;
    void OnDisable() override;
    // Settings: "padding" {left, right, top, bottom}, "childAlignment" (a TextAnchor name).
    void Configure(const nlohmann::json& settings) override;

protected:
    // Puts `child` at `position` from the inner top-left corner (down is positive) with `size`.
    static void Place(RectTransform& child, int axis, float position, float size);
    // The share (0 start, 0.5 centre, 1 end) of the spare room before the children on an axis.
    float AlignmentShare(int axis) const;
    float InnerSize(int axis) const;
};

// Lines its children up along one axis (0 horizontal, 1 vertical) with `spacing` between them.
// Controlled sizes come from the children's preferred sizes; force-expand spreads the spare room
// over the children on the main axis and fills the inner size on the cross axis.
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void SetLayout() override;
    float PreferredSize(int axis) const override;
    void Configure(const nlohmann::json& settings) override;

protected:
    explicit LineLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    float ChildSize(RectTransform& child, int axis, float inner) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    int mainAxis_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

// Places its children in cells of `cellSize`, row by row from the top-left, as many columns as fit
// (or a fixed number of columns or rows).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float PreferredSize(int axis) const override;
    // Settings: "cellSize", "spacing", "constraint", "constraintCount" and those of LayoutGroup.
    void Configure(const nlohmann::json& settings) override;

private:
    int Columns(size_t count) const;
};

}  // namespace platform
