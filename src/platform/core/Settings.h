#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Process settings: one JSON object of keys in "settings.json" in the packaged data folder,
// each overridable from the runner's command line ("--set key=value"). Values are kept as text.
class Settings {
public:
    // Reads <dataFolder>/settings.json (a missing file leaves the defaults) and remembers the folder.
    static bool Load(const std::string& dataFolder);
    static void Set(std::string_view key, std::string_view value);
    static void Clear();

    static std::string DataFolder();
    static bool Has(std::string_view key);
    static std::string Get(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static std::vector<std::string> Keys();
};

}  // namespace platform
