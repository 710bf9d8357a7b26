#pragma once
#include <string>
#include <vector>

#include "framework/binding/MemberInfo.h"

namespace game {

// The public properties of T, listed by the class in place of run-time reflection. Each class
// with properties defines its own list, outside any unnamed namespace and before its first use:
//   GAME_PROPERTY_TABLE(Hero, {Property<Hero>("Name", &Hero::Name, &Hero::SetName)})
// A class without a list does not link.
template <typename T>
class PropertyTable {
public:
    static const std::vector<MemberInfo<T>>& Properties();
    static const MemberInfo<T>* Find(const std::string& name) {
        for (const auto& property : Properties())
            if (property.name == name) return &property;
        return nullptr;
    }
};

}  // namespace game

// The properties of class T (braces of MemberInfo<T>), made on first use and never changed.
#define GAME_PROPERTY_TABLE(T, ...)                                                  \
    template <>                                                                      \
    const std::vector<::game::MemberInfo<T>>& game::PropertyTable<T>::Properties() { \
        static const std::vector<::game::MemberInfo<T>> properties __VA_ARGS__;      \
        return properties;                                                           \
    }
