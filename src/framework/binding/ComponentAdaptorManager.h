#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/binding/BaseState.h"
#include "framework/binding/BoundElement.h"
#include "framework/binding/ComponentAdaptor.h"
#include "framework/core/Singleton.h"
#include "framework/core/TimerHandle.h"

namespace game {

// Pushes the changed members of a screen's state to the UI elements its element-binding object
// marks for them. Bindings are built per screen (by the instance id of its root) on first use
// and kept; a clean-up every 30 s drops the bindings of destroyed elements.
class ComponentAdaptorManager : public Singleton<ComponentAdaptorManager> {
public:
    struct ComponentValueCahce {
        std::type_index Type = typeid(void);
        platform::Weak<platform::Component> element;
        platform::Weak<platform::SceneObject> node;
        std::string FieldName;
        std::any LastValue;
    };
    using Bindings = std::map<std::string, std::vector<ComponentValueCahce>>;

    void RegisterAdaptor(std::type_index elementClass, std::shared_ptr<ComponentAdaptor> adaptor);

    // Drains the state's change queue; a member without bindings is logged. A wrong value type or
    // an element class without an adaptor fails, leaving the later names queued.
    template <typename Refs>
    void SetComponentValue(platform::SceneObject& root, const Refs& compsRef, BaseState& state) {
        SetComponentValue(root, typeid(Refs), &compsRef, state);
    }
    void SetComponentValue(platform::SceneObject& root, std::type_index refsClass, const void* compsRef,
                           BaseState& state);

    template <typename Refs>
    Bindings BindComponentValue(const Refs& compsRef, const BaseState& state) {
        return BindComponentValue(typeid(Refs), &compsRef, state);
    }
    Bindings BindComponentValue(std::type_index refsClass, const void* compsRef, const BaseState& state);

    // "text" for a UI text, "overrideSprite" for an image, "onClick" for a button, else "".
    static std::string GetDefaultFieldName(const platform::Component* element);

    void TickClearCache();
    void ClearCache();
    void Test();

    size_t CachedScreens() const { return componentValueCacheMap.size(); }
    const Bindings* CachedBindings(int rootInstanceId) const;

protected:
    void Init() override;

private:
    friend class Singleton<ComponentAdaptorManager>;
    ComponentAdaptorManager() = default;

    template <typename A>
    void RegisterNew(std::type_index elementClass);
    void Push(ComponentValueCahce& binding, const std::any& value);

    std::unordered_map<std::type_index, std::shared_ptr<ComponentAdaptor>> adaptorMap;
    std::map<int, Bindings> componentValueCacheMap;
    TimerHandle clearTimer;
};

}  // namespace game
