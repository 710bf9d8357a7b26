/*
 * Reads vectors and colours from JSON arrays. Numbers checks the length and every element first,
 * so the readers can index and convert freely.
 */
#include "platform/ui/UiSettings.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {
// Returns null only for a missing key, which lets callers tell it from a malformed value. The
// pointer refers into `settings` and lives no longer than that.
const nlohmann::json* Numbers(const nlohmann::json& settings, std::string_view key, size_t minSize,
                              size_t maxSize) {
    auto found = settings.find(key);
    if (found == settings.end()) return nullptr;
    bool ok = found->is_array() && found->size() >= minSize && found->size() <= maxSize;
    // Stops at the first element that is not a number, and is not entered when the value is no
    // array.
    for (size_t i = 0; ok && i < found->size(); ++i) ok = (*found)[i].is_number();
    if (!ok)
        throw std::invalid_argument("\"" + std::string(key) + "\" needs " + std::to_string(minSize) +
                                    (minSize == maxSize ? "" : " to " + std::to_string(maxSize)) +
                                    " numbers");
    return &*found;
}
}  // namespace

Vector2 UiSettings::ReadVector2(const nlohmann::json& settings, std::string_view key, Vector2 fallback) {
    const nlohmann::json* v = Numbers(settings, key, 2, 2);
    return v ? Vector2{(*v)[0].get<float>(), (*v)[1].get<float>()} : fallback;
}

Color UiSettings::ReadColor(const nlohmann::json& settings, std::string_view key, Color fallback) {
    const nlohmann::json* c = Numbers(settings, key, 3, 4);
    if (!c) return fallback;
    // Three numbers give an opaque colour, with alpha 1.
    return {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
            c->size() == 4 ? (*c)[3].get<float>() : 1};
}

}  // namespace platform
