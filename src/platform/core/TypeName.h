#pragma once
#include <string>
#include <string_view>

namespace platform {

// The plain class name of T, without namespaces or template arguments' namespaces
// ("game::PlayerManager" gives "PlayerManager").
template <typename T>
std::string_view TypeNameView() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

std::string PlainTypeName(std::string_view qualified);

template <typename T>
const std::string& TypeName() {
    static const std::string name = PlainTypeName(TypeNameView<T>());
    return name;
}

}  // namespace platform
