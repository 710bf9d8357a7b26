#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace testdata {

// A component with settings, recording what it saw when it woke.
struct Probe : platform::Component {
    std::string label;
    int value = 0;
    bool sawChildrenAtAwake = false;

    void Configure(const nlohmann::json& settings) override {
        label = settings.value("label", std::string());
        value = settings.value("value", 0);
    }
    void Awake() override { sawChildrenAtAwake = gameObject() && gameObject()->ChildCount() > 0; }
};

// A kind that templates of the tests never carry.
struct Absent : platform::Component {};

// Each file that includes this gives the same two rows; the table keeps one of each.
PLATFORM_COMPONENT_KIND(Probe, "AssetsTestProbe");
PLATFORM_COMPONENT_KIND(Absent, "AssetsTestAbsent");

}  // namespace testdata
