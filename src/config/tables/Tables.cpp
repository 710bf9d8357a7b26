#include "config/tables/Tables.h"

#include "config/tables/RowMacros.h"

namespace game {

// Each file's document lives until its table is built.
#define GAME_TABLE_LOAD_(prop, type) , prop##_(loader(std::string(type::Info.file)).Root())
#define GAME_TABLE_REGISTER_(prop, type) registry.emplace(std::string(type::Info.name), &prop##_);
#define GAME_TABLE_RESOLVE_(prop, type) prop##_.Resolve(registry);

// Members are declared in load order, so the initialisers load the files in that order.
Tables::Tables(const JsonLoader& loader) : GAME_ROW_DROP_FIRST(GAME_TABLE_LIST(GAME_TABLE_LOAD_)) {
    TableRegistry registry;
    GAME_TABLE_LIST(GAME_TABLE_REGISTER_)
    GAME_TABLE_LIST(GAME_TABLE_RESOLVE_)
}

const std::vector<std::string_view>& Tables::FileNames() {
#define GAME_TABLE_FILE_(prop, type) type::Info.file,
    static const std::vector<std::string_view> files{GAME_TABLE_LIST(GAME_TABLE_FILE_)};
#undef GAME_TABLE_FILE_
    return files;
}

}  // namespace game
