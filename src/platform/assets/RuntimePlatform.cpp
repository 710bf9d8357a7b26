/*
 * Maps platform names to enum values through one table, and picks the current platform by looking
 * up a setting at each call.
 */
#include "platform/assets/RuntimePlatform.h"

#include <array>
#include <string>
#include <utility>

#include "platform/core/Settings.h"

namespace platform {
namespace {
// The row count is written out: raising it without adding a row leaves an empty name that
// Parse("") would match.
constexpr std::array<std::pair<std::string_view, RuntimePlatform>, 9> kCodes{{
    {"OSXEditor", RuntimePlatform::OSXEditor},
    {"OSXPlayer", RuntimePlatform::OSXPlayer},
    {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
    {"WindowsEditor", RuntimePlatform::WindowsEditor},
    {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
    {"Android", RuntimePlatform::Android},
    {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
    {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
    {"LinuxEditor", RuntimePlatform::LinuxEditor},
}};
}  // namespace

std::optional<RuntimePlatform> Platform::Parse(std::string_view code) {
    for (auto& [name, platform] : kCodes)
        if (name == code) return platform;
    return std::nullopt;
}

RuntimePlatform Platform::Current() {
    // Names match exactly, so "android" is not found and gives LinuxPlayer.
    return Parse(Settings::Get("RuntimePlatform", "Android")).value_or(RuntimePlatform::LinuxPlayer);
}

}  // namespace platform
