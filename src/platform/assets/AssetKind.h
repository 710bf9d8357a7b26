#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/assets/AssetObject.h"
#include "platform/core/TypeName.h"

namespace platform {

// A requested kind at run time, for loading by name and kind: an object answers a kind when it
// is of that class or a subclass, or when its alternate view is (an image answers Texture).
// A kind that is not an asset object (a component) is answered by no loaded object.
class AssetKind {
public:
    template <typename T>
    static const AssetKind& Of() {
        static const AssetKind kind(TypeName<T>(), &TakeAs<T>);
        return kind;
    }

    std::shared_ptr<AssetObject> Take(const std::shared_ptr<AssetObject>& object) const {
        return take_(object);
    }
    const std::string& Name() const { return name_; }

private:
    using TakeFn = std::shared_ptr<AssetObject> (*)(const std::shared_ptr<AssetObject>&);
    AssetKind(std::string name, TakeFn take) : name_(std::move(name)), take_(take) {}

    template <typename T>
    static std::shared_ptr<AssetObject> TakeAs(const std::shared_ptr<AssetObject>& object) {
        if constexpr (std::is_base_of_v<AssetObject, T>) {
            if (!object) return nullptr;
            if (std::dynamic_pointer_cast<T>(object)) return object;
            if (auto view = object->Alternate(); std::dynamic_pointer_cast<T>(view)) return view;
        }
        return nullptr;
    }

    std::string name_;
    TakeFn take_;
};

}  // namespace platform
