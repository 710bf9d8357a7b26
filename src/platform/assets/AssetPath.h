#pragma once
#include <string>
#include <string_view>

namespace platform {

// Text rules shared by bundles and the services that address them.
class AssetPath {
public:
    static std::string ToLower(std::string_view text);  // ASCII letters only
    // A relative path that stays inside its root: not empty, no leading "/", no backslash, no
    // NUL, no empty segment and no ".." segment.
    static bool IsSafeRelative(std::string_view path);
};

}  // namespace platform
