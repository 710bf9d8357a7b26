#pragma once
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

// Why a stored value cannot be read at all: it holds a number with a fraction or exponent that
// no stored field could take (beyond ±2^31 or not finite), whose conversion would be undefined.
std::string CheckStoredNumbers(const nlohmann::json& value);

// A stored value read as T; nothing, with the reason, when it has another form (a save written
// by another version or edited by hand). Nothing read from a save file can throw past here.
template <typename T>
std::optional<T> ReadStoredValue(const nlohmann::json& value, std::string& why) {
    why = CheckStoredNumbers(value);
    if (!why.empty()) return std::nullopt;
    try {
        return value.get<T>();
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
}

}  // namespace game
