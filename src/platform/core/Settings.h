#pragma once
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The settings file exists but cannot be used: the message names the file and the problem.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Process settings: one JSON object of keys in "settings.json" in the packaged data folder,
// each overridable from the runner's command line ("--set key=value"). Values are kept as text.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Reads <dataFolder>/settings.json and remembers the folder. False when there is no such
    // file (the defaults stay); throws SettingsError when it is no regular readable file, is not
    // JSON, nests too deep or is not an object.
    static bool Load(const std::string& dataFolder);
    static void Set(std::string_view key, std::string_view value);
    static void Clear();

    static std::string DataFolder();
    static bool Has(std::string_view key);
    static std::string Get(std::string_view key, std::string_view fallback = "");
    // A whole number in [min, max]. A value that is no whole number or lies outside the range
    // is logged as a warning naming the key, and the fallback is used.
    static int64_t GetInt(std::string_view key, int64_t fallback, int64_t min, int64_t max);
    static int GetInt(std::string_view key, int fallback) {
        return static_cast<int>(
            GetInt(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // A finite number; anything else is logged as a warning and the fallback is used.
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static std::vector<std::string> Keys();
};

}  // namespace platform
