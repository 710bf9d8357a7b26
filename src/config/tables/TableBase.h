#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include <vector>

#include "config/tables/TableErrors.h"
#include "config/tables/TableNode.h"

namespace game {

class TableBase;
// Tables by registry name ("TbHero", "item.TbItem"), handed to every table's Resolve.
using TableRegistry = std::unordered_map<std::string, const TableBase*>;

// A table's registry name and its file name without extension.
struct TableInfo {
    std::string_view name;
    std::string_view file;
};

// Common part of every design table: resolving links after all tables exist, and the checks and
// error texts of building rows from a file.
class TableBase {
public:
    TableBase() = default;
    TableBase(const TableBase&) = default;
    TableBase(TableBase&&) = default;
    TableBase& operator=(const TableBase&) = default;
    TableBase& operator=(TableBase&&) = default;
    virtual ~TableBase() = default;

    // Links rows to rows of other tables; only the sample item table has links.
    virtual void Resolve(const TableRegistry&) const {}

protected:
    // The items of the file's top-level array; fails unless it is one.
    static std::vector<TableNode> Rows(TableInfo info, const TableNode& data);
    // Builds the row `element` at `index` of the file's array, turning an encoding breach into a
    // TableLoadError that names the file, the row index and the key.
    template <typename Row>
    static std::shared_ptr<const Row> BuildRow(TableInfo info, const TableNode& element, size_t index) {
        if (!element.IsObject()) throw RowError(info, index, "", "expected an object");
        try {
            return std::make_shared<const Row>(element);
        } catch (const FieldError& e) {
            throw RowError(info, index, e.Path(), e.Problem());
        }
    }
    static std::string PairText(int first, int second);

private:
    static TableLoadError RowError(TableInfo info, size_t index, const std::string& key, const std::string& problem);
};

}  // namespace game
