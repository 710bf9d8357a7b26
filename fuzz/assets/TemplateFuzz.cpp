// Fuzz target: a scene-object template (".prefab") from bytes. Parsing may fail only with an asset
// data error naming the file; a template that parses is instantiated and the world torn down.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/assets/AssetDataError.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Logger::SetEnabled(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto parsed = platform::Template::Parse(text, "Fuzz.prefab", "Fuzz");
        parsed->Instantiate();
        platform::MainLoop::Step(1.0f / 60);
    } catch (const platform::AssetDataError&) {
    }
    platform::MainLoop::ResetWorld();
    return 0;
}
