// Fuzz target: the bundle manifest from bytes. Reading may fail only with a syntax or field error;
// a manifest that reads gives every bundle's dependencies: names that some bundle lists, each once,
// the same list when asked again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/AssetBundleManifest.h"
#include "platform/core/JsonInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto manifest = platform::AssetBundleManifest::FromJson(platform::JsonInput::Parse(text));
        std::set<std::string> listed;
        for (const auto& bundle : manifest->GetAllAssetBundles())
            for (const auto& name : manifest->GetDirectDependencies(bundle)) listed.insert(name);
        for (const auto& bundle : manifest->GetAllAssetBundles()) {
            auto all = manifest->GetAllDependencies(bundle);
            std::set<std::string> once(all.begin(), all.end());
            if (once.size() != all.size()) std::abort();
            for (const auto& name : all)
                if (!listed.contains(name)) std::abort();
            if (manifest->GetAllDependencies(bundle) != all) std::abort();
        }
    } catch (const platform::JsonSyntaxError&) {
    } catch (const platform::JsonFieldError&) {
    }
    return 0;
}
