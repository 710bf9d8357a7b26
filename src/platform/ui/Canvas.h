#pragma once
#include "platform/scene/Component.h"

namespace platform {

class Camera;
class SceneObject;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a drawn UI tree. Canvases are drawn in sorting order (a nested canvas keeps its
// parent's place unless it overrides the sorting), and inside one canvas in tree order. A canvas
// seen through a camera places its elements in that camera's world at `planeDistance`; an
// overlay canvas's world positions are its screen pixels. Its scale factor (set by a canvas
// scaler) is how many screen pixels one canvas unit covers.
class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100;
    float scaleFactor = 1;

    // The canvas on `object` itself when it is enabled, else none.
    static Canvas* EnabledOn(const SceneObject* object);
    // The canvas that draws `object`: the nearest one on it or above it, or none.
    static Canvas* Of(const SceneObject* object);
    // The outermost canvas above `object`, which holds the scale factor.
    static Canvas* RootOf(const SceneObject* object);
    // The canvas whose sorting order places `object`: the nearest overriding one, else the root.
    static Canvas* SortingOf(const SceneObject* object);
    // The camera a canvas is seen through: none for overlay canvases.
    Camera* EventCamera() const;

    // Settings: "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"),
    // "sortingOrder", "overrideSorting", "planeDistance".
    void Configure(const nlohmann::json& settings) override;
};

// The draw state of one UI element: culled elements are not drawn.
class CanvasRenderer : public Component {
public:
    bool cull = false;
    void Configure(const nlohmann::json& settings) override;
};

// Fades a UI subtree and decides whether it takes pointer events and whether its controls can be
// used. Groups multiply down the tree until one ignores its parent groups.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups on and above `object`.
    static float AlphaOf(const SceneObject* object);
    static bool RaycastsReach(const SceneObject* object);
    static bool InteractionAllowed(const SceneObject* object);

    // Settings: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
