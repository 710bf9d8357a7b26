#include "progression/save/StoredValue.h"

#include <cmath>
#include <cstdint>

namespace game {
namespace {
using Json = nlohmann::json;
using Pointer = Json::json_pointer;
using Parts = std::vector<StoredRepair>;

// No stored field takes a number with a fraction or exponent beyond this.
constexpr double kFloatLimit = 2147483648.0;
// Rounds of reading and leaving parts out before the value counts as unreadable.
constexpr int kRounds = 4;

// A place in the value being walked, kept on the stack: its JSON pointer is made only for a part
// that is found.
struct Place {
    const Place* parent = nullptr;
    const std::string* key = nullptr;  // the member's name; none for a list item
    size_t index = 0;

    Pointer ToPointer() const {
        if (!parent) return Pointer();
        return key ? parent->ToPointer() / *key : parent->ToPointer() / index;
    }
};

// Calls visit(item, place) for each member or list item of `value`.
template <typename Visit>
void ForEachPart(const Json& value, const Place& at, Visit visit) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) visit(*it, Place{&at, &it.key(), 0});
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) visit(value[i], Place{&at, nullptr, i});
    }
}

// A number no int field holds as it stands: beyond ±2^31 or with a fraction.
bool BeyondInt(const Json& number) {
    if (number.is_number_unsigned()) return number.get<uint64_t>() > uint64_t{INT32_MAX};
    if (number.is_number_integer()) {
        const auto value = number.get<int64_t>();
        return value < INT32_MIN || value > INT32_MAX;
    }
    const double value = number.get<double>();
    return std::trunc(value) != value || std::fabs(value) >= kFloatLimit;
}

// Numbers whose conversion to any integer field would be undefined, in document order; notes
// whether any number is one no int holds (only then can a reading have wrapped or cut one).
void FindWildFloats(const Json& value, const Place& at, Parts& found, bool& beyondInt) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!(std::isfinite(number) && std::fabs(number) < kFloatLimit))
            found.push_back({at.ToPointer().to_string(), "number out of range: " + value.dump()});
    }
    if (value.is_number() && BeyondInt(value)) beyondInt = true;
    ForEachPart(value, at, [&](const Json& item, const Place& place) { FindWildFloats(item, place, found, beyondInt); });
}

// Numbers equal in value, whatever their stored kinds (a non-negative integer is parsed unsigned).
bool SameNumber(const Json& a, const Json& b) {
    if (a.is_number_float() || b.is_number_float()) return a.get<double>() == b.get<double>();
    if (a.is_number_unsigned() == b.is_number_unsigned()) return a == b;
    const Json& positive = a.is_number_unsigned() ? a : b;
    const auto signedValue = (a.is_number_unsigned() ? b : a).get<int64_t>();
    return signedValue >= 0 && static_cast<uint64_t>(signedValue) == positive.get<uint64_t>();
}

// Integer fields whose value read back differs from a stored number no int holds: the field's
// type could not hold it (wrapped, cut) or it had a fraction. A reader's own change of a value
// within the int range (a clamp) is its business; float fields read back as floats and are skipped.
void FindChangedIntegers(const Json& stored, const Json& back, const Place& at, Parts& found) {
    if (stored.is_object() && back.is_object()) {
        ForEachPart(stored, at, [&](const Json& item, const Place& place) {
            if (const auto it = back.find(*place.key); it != back.end()) FindChangedIntegers(item, *it, place, found);
        });
    } else if (stored.is_array() && back.is_array() && stored.size() == back.size()) {
        ForEachPart(stored, at, [&](const Json& item, const Place& place) {
            FindChangedIntegers(item, back[place.index], place, found);
        });
    } else if (stored.is_number() && back.is_number_integer() && BeyondInt(stored) && !SameNumber(stored, back)) {
        found.push_back({at.ToPointer().to_string(), "out of range for its field: " + stored.dump()});
    }
}

// The value with only the part at `at` and the objects and lists on the way to it.
Json Sparse(const Json& root, Pointer at) {
    Json built = root.at(at);
    while (!at.empty()) {
        const std::string token = at.back();
        at.pop_back();
        if (root.at(at).is_array()) {
            built = Json::array({std::move(built)});
        } else {
            Json object = Json::object();
            object[token] = std::move(built);
            built = std::move(object);
        }
    }
    return built;
}

// The smallest parts under `at` that cannot be read on their own; `at` itself when each of its
// parts can (its kind is wrong, or it is no object or list).
void FindUnreadable(const Json& root, const Pointer& at, const std::string& why, const StoredReader& read,
                    Parts& found) {
    const Json& node = root.at(at);
    bool partFound = false;
    const auto test = [&](const Pointer& part) {
        const StoredRead alone = read(Sparse(root, part), false);
        if (alone.why.empty()) return;
        partFound = true;
        FindUnreadable(root, part, alone.why, read, found);
    };
    if (node.is_object())
        for (const auto& [key, item] : node.items()) test(at / key);
    else if (node.is_array())
        for (size_t i = 0; i < node.size(); ++i) test(at / i);
    if (!partFound) found.push_back({at.to_string(), why});
}

// Takes the parts out, the last first, so list positions found earlier stay right. False when
// the whole value is one of them.
bool LeaveOut(Json& value, const Parts& parts) {
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        const Pointer at(it->path);
        if (at.empty()) return false;
        Json& parent = value.at(at.parent_pointer());
        if (parent.is_array())
            parent.erase(std::stoul(at.back()));
        else
            parent.erase(at.back());
    }
    return true;
}
}  // namespace

std::string ReadStoredParts(const Json& value, const StoredReader& read, Parts& repairs) {
    // The value is copied only once a part has to be left out.
    std::optional<Json> repaired;
    const auto current = [&]() -> const Json& { return repaired ? *repaired : value; };
    const auto leaveOut = [&](const Parts& parts) {
        if (!repaired) repaired = value;
        repairs.insert(repairs.end(), parts.begin(), parts.end());
        return LeaveOut(*repaired, parts);
    };
    Parts wild;
    bool beyondInt = false;
    FindWildFloats(value, Place(), wild, beyondInt);
    if (!wild.empty() && !leaveOut(wild)) return wild.front().problem;
    std::string why;
    for (int round = 0; round < kRounds; ++round) {
        const StoredRead whole = read(current(), beyondInt);
        Parts parts;
        if (!whole.why.empty())
            FindUnreadable(current(), Pointer(), whole.why, read, parts);
        else if (beyondInt)
            FindChangedIntegers(current(), whole.readBack, Place(), parts);
        if (parts.empty()) return whole.why;
        why = parts.front().problem;
        if (!leaveOut(parts)) return why;
    }
    return why;
}

}  // namespace game
