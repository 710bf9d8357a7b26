/*
 * Carries state changes to UI elements in two stages. BindComponentValue matches the marked
 * members of an element-binding object with the state's member map and yields bindings grouped by
 * state member name. SetComponentValue caches that result under the root's instance id, then
 * drains the change queue and hands each value to Push, which picks the adaptor by element class.
 * ClearCache later trims the same cache, so a trimmed screen may be bound again.
 */
#include "framework/binding/ComponentAdaptorManager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/binding/ComponentAdaptor_Button.h"
#include "framework/binding/ComponentAdaptor_Image.h"
#include "framework/binding/ComponentAdaptor_Text.h"
#include "framework/binding/ComponentValueTable.h"
#include "framework/binding/TestProps.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
constexpr float ClearInterval = 30;
}

template <typename A>
void ComponentAdaptorManager::RegisterNew(std::type_index elementClass) {
    auto adaptor = std::make_shared<A>();
    // The setters are filled before the adaptor is registered, so an adaptor registered here is
    // ready for SetData.
    adaptor->Init();
    RegisterAdaptor(elementClass, std::move(adaptor));
}

void ComponentAdaptorManager::Init() {
    RegisterNew<ComponentAdaptor_Text>(typeid(platform::Text));
    RegisterNew<ComponentAdaptor_Image>(typeid(platform::Image));
    RegisterNew<ComponentAdaptor_Button>(typeid(platform::Button));
    TickClearCache();
}

void ComponentAdaptorManager::RegisterAdaptor(std::type_index elementClass, std::shared_ptr<ComponentAdaptor> adaptor) {
    // The first adaptor of a class stays: try_emplace leaves an existing entry untouched.
    adaptorMap.try_emplace(elementClass, std::move(adaptor));
}

void ComponentAdaptorManager::TickClearCache() {
    // The callback captures this, so it must not fire after the manager is gone.
    clearTimer = TimerHandle::AddTimer(ClearInterval, [this] { ClearCache(); });
}

std::string ComponentAdaptorManager::GetDefaultFieldName(const platform::Component* element) {
    // The casts also match derived classes, and a null element fails all three and gives the empty
    // name.
    if (dynamic_cast<const platform::Text*>(element)) return "text";
    if (dynamic_cast<const platform::Image*>(element)) return "overrideSprite";
    if (dynamic_cast<const platform::Button*>(element)) return "onClick";
    return "";
}

ComponentAdaptorManager::Bindings ComponentAdaptorManager::BindComponentValue(std::type_index refsClass,
                                                                              const void* compsRef,
                                                                              const BaseState& state) {
    const MemberMap& members = state.PropMap();
    Bindings bindings;
    for (const ComponentValueMember* member : ComponentValueTable::Members(refsClass)) {
        const std::string& fieldName = member->attribute.fieldName;
        if (!members.Contains(fieldName)) continue;
        // The reader casts the untyped pointer back, so compsRef must point to an object of
        // refsClass. Two members marked "title" give two entries under "title", and both receive
        // each new title.
        BoundElement bound = member->read(compsRef);
        bindings[fieldName].push_back(
            {bound.Type, bound.element, bound.node, GetDefaultFieldName(bound.component), std::any()});
    }
    return bindings;
}

void ComponentAdaptorManager::SetComponentValue(platform::SceneObject& root, std::type_index refsClass,
                                                const void* compsRef, BaseState& state) {
    auto cached = componentValueCacheMap.find(root.InstanceId());
    // The cache key is the root alone: while its entry exists, compsRef is not read again, so
    // another element-binding object passed for the same root has no effect.
    if (cached == componentValueCacheMap.end())
        cached = componentValueCacheMap.emplace(root.InstanceId(), BindComponentValue(refsClass, compsRef, state)).first;
    Bindings& bindings = cached->second;
    // Taking a name removes it from the queue before its value is pushed. The value is read now,
    // not when the change was queued, so the elements get the latest one. An unbound name is
    // logged and the rest still go through.
    while (auto name = state.GetPropertyChange()) {
        auto it = bindings.find(*name);
        if (it == bindings.end()) {
            GAME_LOG_ERROR("State不存在字段:" + *name);
            continue;
        }
        for (ComponentValueCahce& binding : it->second) Push(binding, state.GetValue(*name));
    }
}

void ComponentAdaptorManager::Push(ComponentValueCahce& binding, const std::any& value) {
    if (platform::Component* element = binding.element.Get()) {
        // The match is on the exact class, with no fall back to the adaptor of a base class.
        auto adaptor = adaptorMap.find(binding.Type);
        if (adaptor == adaptorMap.end())
            throw std::logic_error(std::string("no component adaptor for the bound element class ") +
                                   binding.Type.name());
        adaptor->second->SetData(*element, binding.FieldName, value);
    }
    // The value is recorded even when the element is gone, but not when the setter throws.
    binding.LastValue = value;
}

void ComponentAdaptorManager::ClearCache() {
    for (auto screen = componentValueCacheMap.begin(); screen != componentValueCacheMap.end();) {
        std::erase_if(screen->second, [](const auto& member) {
            return std::any_of(member.second.begin(), member.second.end(),
                               [](const ComponentValueCahce& binding) { return !binding.element.Get(); });
        });
        // Erasing returns the next entry, which keeps the walk valid. A screen left with no
        // bindings is forgotten, so its next SetComponentValue binds afresh.
        screen = screen->second.empty() ? componentValueCacheMap.erase(screen) : std::next(screen);
    }
}

const ComponentAdaptorManager::Bindings* ComponentAdaptorManager::CachedBindings(int rootInstanceId) const {
    // The pointer is into the cache and holds only until ClearCache erases that screen; adding
    // other screens does not move it.
    auto it = componentValueCacheMap.find(rootInstanceId);
    return it == componentValueCacheMap.end() ? nullptr : &it->second;
}

void ComponentAdaptorManager::Test() {
    TestProps props;
    GAME_LOG("type: " + platform::TypeName<TestProps>());
    props.GetValue("name");
}

}  // namespace game
