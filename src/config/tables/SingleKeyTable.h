#pragma once
#include <unordered_map>
#include <utility>

#include "config/tables/RowBase.h"
#include "config/tables/TableBase.h"

namespace game {

// A table keyed by the rows' Id: rows in file order, and one hash probe per lookup.
template <typename Row>
class SingleKeyTable : public TableBase {
public:
    using RowType = Row;
    using Map = std::unordered_map<int, RowPtr<Row>>;

    const RowList<Row>& DataList() const { return dataList_; }
    const Map& DataMap() const { return dataMap_; }

    // The row with that id; throws KeyNotFoundError when there is none.
    const RowPtr<Row>& Get(int id) const {
        auto it = dataMap_.find(id);
        if (it == dataMap_.end()) throw KeyNotFoundError(info_.name, id);
        return it->second;
    }
    const RowPtr<Row>& operator[](int id) const { return Get(id); }

    // The row with that id, or nullptr.
    RowPtr<Row> GetOrDefault(int id) const {
        auto it = dataMap_.find(id);
        return it == dataMap_.end() ? nullptr : it->second;
    }

protected:
    explicit SingleKeyTable(TableInfo info) : info_(info) {}

    // Builds the rows of a file in order; a repeated id fails at its row.
    SingleKeyTable(TableInfo info, const TableNode& data) : info_(info) {
        const auto rows = Rows(info, data);
        dataList_.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) Add(BuildRow<Row>(info, rows[i], i));
    }

    // A table of ready rows (tests and tools); a repeated id fails.
    SingleKeyTable(TableInfo info, RowList<Row> rows) : info_(info) {
        dataList_.reserve(rows.size());
        for (auto& row : rows) Add(std::move(row));
    }

private:
    void Add(RowPtr<Row> row) {
        int id = row->Id;
        dataList_.push_back(row);
        if (!dataMap_.emplace(id, std::move(row)).second) throw DuplicateKeyError(info_.name, std::to_string(id));
    }

    TableInfo info_;
    RowList<Row> dataList_;
    Map dataMap_;
};

}  // namespace game
