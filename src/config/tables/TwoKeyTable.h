#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "config/tables/RowBase.h"
#include "config/tables/TableBase.h"

namespace game {

// A table keyed by an ordered pair of the rows' fields (First, Second): rows in file order, and one
// hash probe per lookup; a miss yields nullptr.
template <typename Row, int Row::*First, int Row::*Second>
class TwoKeyTable : public TableBase {
public:
    using RowType = Row;

    const RowList<Row>& DataList() const { return dataList_; }

    RowPtr<Row> Get(int first, int second) const {
        auto it = dataMapUnion_.find(Key(first, second));
        return it == dataMapUnion_.end() ? nullptr : it->second;
    }

protected:
    explicit TwoKeyTable(TableInfo info) : info_(info) {}

    // Builds every row of the file first, then indexes them; a repeated pair fails.
    TwoKeyTable(TableInfo info, const TableNode& data) : info_(info) {
        const auto rows = Rows(info, data);
        dataList_.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) dataList_.push_back(BuildRow<Row>(info, rows[i], i));
        Index();
    }

    TwoKeyTable(TableInfo info, RowList<Row> rows) : info_(info), dataList_(std::move(rows)) { Index(); }

private:
    static std::uint64_t Key(int first, int second) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32) |
               static_cast<std::uint32_t>(second);
    }

    void Index() {
        for (const auto& row : dataList_) {
            int first = (*row).*First;
            int second = (*row).*Second;
            if (!dataMapUnion_.emplace(Key(first, second), row).second)
                throw DuplicateKeyError(info_.name, PairText(first, second));
        }
    }

    TableInfo info_;
    RowList<Row> dataList_;
    std::unordered_map<std::uint64_t, RowPtr<Row>> dataMapUnion_;
};

}  // namespace game
