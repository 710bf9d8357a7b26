#pragma once
#include <string>
#include <string_view>

namespace platform {

// The device's small store of named preference texts (kept for the run).
class Preferences {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace platform
