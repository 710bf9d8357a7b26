// Fuzz target: one table file from bytes. The first byte picks the table (of the 25), the rest is
// the file's text. A load may fail only with a table load error; rows that load must print.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "config/TableFile.h"
#include "config/tables/Tables.h"

namespace {

using Builder = std::function<void(const game::TableNode&)>;

const std::vector<Builder>& Builders() {
#define GAME_FUZZ_BUILDER_(prop, type)                                 \
    [](const game::TableNode& data) {                                  \
        type table(data);                                              \
        for (const auto& row : table.DataList()) (void)row->ToString(); \
    },
    static const std::vector<Builder> builders{GAME_TABLE_LIST(GAME_FUZZ_BUILDER_)};
#undef GAME_FUZZ_BUILDER_
    return builders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    size_t table = data[0] % Builders().size();
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        Builders()[table](game::ParseTableText(game::Tables::FileNames()[table], text).Root());
    } catch (const game::TableLoadError&) {
    }
    return 0;
}
