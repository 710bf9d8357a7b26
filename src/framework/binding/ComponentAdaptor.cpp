/*
 * Dispatches named values to setters: Init and its overrides fill one map for components and one
 * for scene objects, and both SetData overloads look the name up through Run.
 */
#include "framework/binding/ComponentAdaptor.h"

#include "platform/core/Log.h"

namespace game {
namespace {
template <typename Map, typename Target>
void Run(const Map& setters, Target& target, const std::string& propName, const std::any& value) {
    auto it = setters.find(propName);
    if (it == setters.end()) {
        GAME_LOG_ERROR("不存在赋值字段:" + propName);
        return;
    }
    it->second(target, value);
}
}  // namespace

void ComponentAdaptor::Init() {
    Set<platform::Component>("enabled", [](platform::Component& element, const std::any& value) {
        // Only an exact bool passes: an int 1 makes any_cast throw std::bad_any_cast.
        element.SetEnabled(std::any_cast<bool>(value));
    });
    Set<platform::Component>("active", [](platform::Component& element, const std::any& value) {
        // This switches the scene object that owns the component, not the component alone.
        element.gameObject()->SetActive(std::any_cast<bool>(value));
    });
}

void ComponentAdaptor::SetData(platform::Component& element, const std::string& propName, const std::any& value) {
    Run(setPropActionMap, element, propName, value);
}

void ComponentAdaptor::SetData(platform::SceneObject& node, const std::string& propName, const std::any& value) {
    Run(setPropCustomAdaptorMap, node, propName, value);
}

}  // namespace game
