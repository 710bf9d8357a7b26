#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The engine's platform codes. This build runs as the platform named by the setting
// "RuntimePlatform" (default "Android"), so bundle folders and resource rules hold as written.
enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    WebGLPlayer,
    LinuxPlayer,
    LinuxEditor,
};

class Platform {
public:
    // The setting's platform; a name that is no platform code counts as LinuxPlayer, this host.
    static RuntimePlatform Current();
    static std::optional<RuntimePlatform> Parse(std::string_view code);
};

}  // namespace platform
