/*
 * Keeps every setting as text in one registry entry, made on first use and dropped with the other
 * services. Load only fills keys that are still absent while Set overwrites, so a value given to
 * Set wins whichever of the two runs first. The typed getters parse the text again on each call
 * and return the caller's fallback when it doesn't fit.
 */
#include "platform/core/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/InputFile.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
struct Store {
    // The transparent std::less<> lets find() take a string_view key without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> values;
    std::string dataFolder;
};
Store& Global() { return ServiceRegistry::FindOrMake<Store>(); }

std::string DefaultDataFolder() {
    const char* env = std::getenv("GAME_DATA_DIR");
    return env ? env : "data";
}
}  // namespace

bool Settings::Load(const std::string& dataFolder) {
    // Stored before the file is looked for, so DataFolder() names this folder even when Load
    // returns false or throws.
    Global().dataFolder = dataFolder;
    const std::filesystem::path file = std::filesystem::path(dataFolder) / kFileName;
    std::error_code error;
    // symlink_status doesn't follow links, so a dangling link counts as present and goes on to
    // ReadFile instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return false;
    nlohmann::json json;
    try {
        json = JsonInput::ReadFile(file);
    } catch (const InputFileError& e) {
        throw SettingsError(e.what());
    }
    if (!json.is_object()) throw SettingsError(file.string() + ": expected an object of settings");
    for (auto& [key, value] : json.items()) {
        // This also means a second Load keeps the values of the first, unless Clear runs in
        // between.
        if (Has(key)) continue;  // command-line overrides set before loading win
        // Strings are stored without their quotes; other values as JSON text, so true becomes
        // "true" and [1,2] becomes "[1,2]".
        Global().values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

void Settings::Set(std::string_view key, std::string_view value) {
    Global().values[std::string(key)] = std::string(value);
}

// The folder is forgotten too, so DataFolder() goes back to GAME_DATA_DIR or "data".
void Settings::Clear() { Global() = Store{}; }

std::string Settings::DataFolder() {
    return Global().dataFolder.empty() ? DefaultDataFolder() : Global().dataFolder;
}

bool Settings::Has(std::string_view key) { return Global().values.find(key) != Global().values.end(); }

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    auto it = Global().values.find(key);
    return it == Global().values.end() ? std::string(fallback) : it->second;
}

int64_t Settings::GetInt(std::string_view key, int64_t fallback, int64_t min, int64_t max) {
    if (!Has(key)) return fallback;
    const std::string text = Get(key);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "12px" parses as 12 but stops at the p. Empty text and
    // values beyond int64_t set an error instead.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (whole && value >= min && value <= max) return value;
    GAME_LOG_WARNING("Settings: key \"" + std::string(key) + "\": expected a number from " +
                     std::to_string(min) + " to " + std::to_string(max) + " (got \"" + text + "\"), using " +
                     std::to_string(fallback));
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    if (!Has(key)) return fallback;
    const std::string text = Get(key);
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // Empty text needs its own test, because strtof then leaves end on the terminator as a full
    // parse would. "1e99" overflows to infinity and is refused by isfinite.
    if (!text.empty() && *end == '\0' && std::isfinite(value)) return value;
    GAME_LOG_WARNING("Settings: key \"" + std::string(key) + "\": expected a number (got \"" + text +
                     "\"), using " + ToText(fallback));
    return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    // An absent key reads as "", which matches neither list, so it gets the fallback. Unknown
    // spellings such as "yes" do too, without the warning the numeric getters log.
    auto text = Get(key);
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return fallback;
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (auto& [k, v] : Global().values) keys.push_back(k);
    return keys;
}

}  // namespace platform
