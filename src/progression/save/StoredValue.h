#pragma once
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One part of a stored value that could not be read and was left out, so the field it fills keeps
// its default (a list loses the item).
struct StoredRepair {
    std::string path;     // the part's JSON pointer in the value: "/RoleVo/Exp", "/PickedCdkeyIds/2"
    std::string problem;  // why it was left out
};

// What one reading of a candidate value gave: why it cannot be read (empty when it can) and, when
// it can and it was asked for, the stored form of what was read.
struct StoredRead {
    std::string why;
    nlohmann::json readBack;
};
using StoredReader = std::function<StoredRead(const nlohmann::json& candidate, bool readBack)>;

// Reads a stored value part by part instead of all or nothing: a part that cannot be read (a
// number beyond ±2^31 with a fraction or exponent, or not finite, whose conversion is undefined;
// a value of the wrong kind; a number beyond the int range or with a fraction that does not read
// back as stored: the field's type wrapped or cut it) is left out and noted, and the rest read
// again. The last call of `read` is on the value as finally read when that reading succeeds (the
// result is empty); else the result tells why not even the repaired value can be read.
std::string ReadStoredParts(const nlohmann::json& value, const StoredReader& read, std::vector<StoredRepair>& repairs);

// A stored value read as T, a bad part at its default (noted in `repairs`); nothing, with the
// reason, when it cannot be read at all (a save written by another version or edited by hand).
// Nothing read from a save file can throw past here.
template <typename T>
std::optional<T> ReadStoredValue(const nlohmann::json& value, std::string& why,
                                 std::vector<StoredRepair>* repairs = nullptr) {
    std::optional<T> read;
    std::vector<StoredRepair> found;
    why = ReadStoredParts(
        value,
        [&read](const nlohmann::json& candidate, bool readBack) -> StoredRead {
            read.reset();
            try {
                read = candidate.get<T>();
                return {"", readBack ? nlohmann::json(*read) : nlohmann::json()};
            } catch (const std::exception& e) {
                return {e.what(), {}};
            }
        },
        found);
    if (!why.empty()) return std::nullopt;
    if (repairs) repairs->insert(repairs->end(), found.begin(), found.end());
    return read;
}

}  // namespace game
