// Fuzz target: a scene file (".scene.json") from bytes, registered as the game registers its data
// folder's scenes. Reading may fail only with an asset data error naming the file; a scene that
// reads is loaded, stepped and torn down.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/AssetDataError.h"
#include "platform/assets/SceneFile.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Logger::SetEnabled(false);
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("scene-fuzz-" + std::to_string(::getpid()) + ".scene.json");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    try {
        platform::SceneFile::Register("Fuzz", file);
        platform::SceneManager::LoadSceneAsync("Fuzz").Forget();
        platform::MainLoop::Step(1.0f / 60);
    } catch (const platform::AssetDataError&) {
    }
    platform::MainLoop::ResetWorld();
    std::filesystem::remove(file);
    return 0;
}
