/*
 * Checks a table file's outer shape and words the errors raised while its rows are built.
 */
#include "config/tables/TableBase.h"

namespace game {

std::vector<TableNode> TableBase::Rows(TableInfo info, const TableNode& data) {
    if (!data.IsArray()) throw TableLoadError(std::string(info.file) + ".json: expected an array of rows");
    return data.Items();
}

std::string TableBase::PairText(int first, int second) {
    return "(" + std::to_string(first) + ", " + std::to_string(second) + ")";
}

// The index counts from 0, so the fourth hero row starts as: tbhero.json row 3 key "id"; an empty
// key is left out.
TableLoadError TableBase::RowError(TableInfo info, size_t index, const std::string& key, const std::string& problem) {
    std::string text = std::string(info.file) + ".json row " + std::to_string(index);
    if (!key.empty()) text += " key \"" + key + "\"";
    return TableLoadError(text + ": " + problem);
}

}  // namespace game
