#pragma once
#include "platform/scene/Component.h"

namespace platform {

// The root of a drawn UI tree; its object's layer decides which camera shows it.
class Canvas : public Component {
public:
    void Configure(const nlohmann::json& settings) override;
};

// The draw state of one UI element: culled elements are not drawn.
class CanvasRenderer : public Component {
public:
    bool cull = false;
    void Configure(const nlohmann::json& settings) override;
};

// Fades a UI subtree and decides whether it takes pointer events.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    void Configure(const nlohmann::json& settings) override;  // "alpha", "blocksRaycasts"
};

}  // namespace platform
