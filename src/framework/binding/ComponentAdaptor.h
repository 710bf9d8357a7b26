#pragma once
#include <any>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Sets named properties of one class of UI element from loosely typed values. Every adaptor
// sets "enabled" and "active" (both take a bool); subclasses add their element's properties.
class ComponentAdaptor {
public:
    using ElementSetter = std::function<void(platform::Component&, const std::any&)>;
    using NodeSetter = std::function<void(platform::SceneObject&, const std::any&)>;

    virtual ~ComponentAdaptor() = default;

    // Fills the setters; called once by whoever makes the adaptor.
    virtual void Init();
    // Runs the setter of the property; an unknown property is logged as an error.
    virtual void SetData(platform::Component& element, const std::string& propName, const std::any& value);
    virtual void SetData(platform::SceneObject& node, const std::string& propName, const std::any& value);

protected:
    // A setter for elements of class T.
    template <typename T>
    void Set(const std::string& propName, std::function<void(T&, const std::any&)> setter) {
        setPropActionMap[propName] = [setter](platform::Component& element, const std::any& value) {
            setter(dynamic_cast<T&>(element), value);
        };
    }

    std::unordered_map<std::string, ElementSetter> setPropActionMap;
    std::unordered_map<std::string, NodeSetter> setPropCustomAdaptorMap;
};

}  // namespace game
