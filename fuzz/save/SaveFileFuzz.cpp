// Save file reader: the file layout and checksum, then every key read as the values the game
// stores. Inputs that are a bare object of keys are read as if their checksum had passed, so
// the record readers are reached by mutated inputs too (parsed within the same limits).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFileFormat.h"
#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"
#include "progression/player/PlayerVo.h"
#include "progression/save/StoredValue.h"

namespace {
template <typename T>
void Read(const nlohmann::json& value) {
    std::string why;
    (void)game::ReadStoredValue<T>(value, why);
}

void ReadEveryKey(const nlohmann::json& data) {
    for (const auto& [key, value] : data.items()) {
        Read<std::shared_ptr<game::PlayerVo>>(value);
        Read<game::EquipList>(value);
        Read<std::vector<std::shared_ptr<game::PropVo>>>(value);
        Read<std::vector<int>>(value);
        Read<std::vector<bool>>(value);
        Read<bool>(value);
        Read<int>(value);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Logger::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::SaveFileFormat::Decoded decoded = platform::SaveFileFormat::Decode(text);
    if (decoded.error.empty()) {
        ReadEveryKey(decoded.data);
        return 0;
    }
    try {
        const nlohmann::json bare = platform::JsonInput::Parse(text);
        if (bare.is_object()) ReadEveryKey(bare);
    } catch (const platform::JsonSyntaxError&) {
    }
    return 0;
}
