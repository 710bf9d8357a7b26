#pragma once
#include <memory>
#include <vector>

namespace platform {

// A pool of plain records: a request hands back the record returned last, or none when the pool
// is empty.
template <typename T>
class RecordPool {
public:
    void Return(std::shared_ptr<T> record) {
        if (record) records_.push_back(std::move(record));
    }
    std::shared_ptr<T> Request() {
        if (records_.empty()) return nullptr;
        auto record = std::move(records_.back());
        records_.pop_back();
        return record;
    }
    size_t Count() const { return records_.size(); }
    void Clear() { records_.clear(); }

private:
    std::vector<std::shared_ptr<T>> records_;
};

}  // namespace platform
