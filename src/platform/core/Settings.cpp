#include "platform/core/Settings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {
struct Store {
    std::map<std::string, std::string, std::less<>> values;
    std::string dataFolder;
};
Store& Global() {
    static Store store;
    return store;
}

std::string DefaultDataFolder() {
    const char* env = std::getenv("GAME_DATA_DIR");
    return env ? env : "data";
}
}  // namespace

bool Settings::Load(const std::string& dataFolder) {
    Global().dataFolder = dataFolder;
    std::ifstream in(dataFolder + "/settings.json");
    if (!in) return false;
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        LogError("Settings: settings.json is not a JSON object");
        return false;
    }
    for (auto& [key, value] : json.items()) {
        if (Has(key)) continue;  // command-line overrides set before loading win
        Global().values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

void Settings::Set(std::string_view key, std::string_view value) {
    Global().values[std::string(key)] = std::string(value);
}

void Settings::Clear() { Global() = Store{}; }

std::string Settings::DataFolder() {
    return Global().dataFolder.empty() ? DefaultDataFolder() : Global().dataFolder;
}

bool Settings::Has(std::string_view key) { return Global().values.find(key) != Global().values.end(); }

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    auto it = Global().values.find(key);
    return it == Global().values.end() ? std::string(fallback) : it->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
    auto text = Get(key);
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    return text.empty() || *end ? fallback : static_cast<int>(v);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    auto text = Get(key);
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    return text.empty() || *end ? fallback : v;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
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
