/*
 * Lower-cases text and checks relative paths by their characters alone, without touching the file
 * system.
 */
#include "platform/assets/AssetPath.h"

namespace platform {

std::string AssetPath::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool AssetPath::IsSafeRelative(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        auto segment =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // An empty segment covers "/a", "a//b" and "a/"; only a whole ".." is refused, so "a/..b"
        // passes, and so does "./a".
        if (segment.empty() || segment == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace platform
