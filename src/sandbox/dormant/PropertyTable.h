#pragma once
#include <vector>

#include "framework/binding/MemberInfo.h"

namespace game {

// The public properties of T, listed by the class in place of run-time reflection:
//   const bool registered = PropertyTable<Hero>::Register({Property<Hero>("Name", &Hero::Name, &Hero::SetName)});
template <typename T>
class PropertyTable {
public:
    static bool Register(std::vector<MemberInfo<T>> properties) {
        Properties() = std::move(properties);
        return true;
    }
    static std::vector<MemberInfo<T>>& Properties() {
        static std::vector<MemberInfo<T>> properties;
        return properties;
    }
    static const MemberInfo<T>* Find(const std::string& name) {
        for (const auto& property : Properties())
            if (property.name == name) return &property;
        return nullptr;
    }
};

}  // namespace game
