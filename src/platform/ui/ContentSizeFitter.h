#pragma once
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

// Sizes its own rectangle to what its content needs, per axis: its minimum or preferred size (see
// LayoutSizes), or leaves the axis alone.
class ContentSizeFitter : public Component {
public:
    ContentSizeFitter();
    ContentSizeFitter(const ContentSizeFitter&) = delete;
    ContentSizeFitter& operator=(const ContentSizeFitter&) = delete;
    ~ContentSizeFitter() override;

    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
    void OnEnable() override;
    // Settings: "horizontalFit", "verticalFit" (a FitMode name).
    void Configure(const nlohmann::json& settings) override;
};

// The sizes layout asks of an element: a layout element's value when set, otherwise the largest
// of what a layout group on it needs, its image's sprite size and its text's size (each line
// `fontSize` high, each character half as wide). Axis 0 is the width, 1 the height.
class LayoutSizes {
public:
    static float Preferred(const RectTransform& rect, int axis);
    static float Min(const RectTransform& rect, int axis);
    static float Flexible(const RectTransform& rect, int axis);
    static bool Ignored(const RectTransform& rect);
};

// Lays out a subtree at once: fitters bottom-up, groups top-down, fitters again.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace platform
