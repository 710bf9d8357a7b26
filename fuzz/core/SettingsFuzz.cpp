// Fuzz target: the settings file from bytes, written to a folder of its own and loaded the
// runner's way. Loading may fail only with a settings error; every value that loads is read as a
// ranged whole number, a float and a flag.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace {
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("settings_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Logger::SetEnabled(false);
    std::ofstream(Folder() / platform::Settings::kFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::Settings::Clear();
    try {
        platform::Settings::Load(Folder().string());
        for (const auto& key : platform::Settings::Keys()) {
            (void)platform::Settings::GetInt(key, 123, 1, 65535);
            (void)platform::Settings::GetFloat(key, 0.5f);
            (void)platform::Settings::GetBool(key, false);
        }
    } catch (const platform::SettingsError&) {
    }
    platform::Settings::Clear();
    return 0;
}
