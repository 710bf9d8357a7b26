#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The type id of a row class: the 31-polynomial hash of its name over UTF-16 code units
// (the names are plain ASCII), wrapped to a signed 32-bit value.
constexpr int TypeIdOf(std::string_view name) {
    std::uint32_t hash = 0;
    for (char c : name) hash = hash * 31u + static_cast<unsigned char>(c);
    return static_cast<int>(hash);
}

class ITypeId {
public:
    virtual ~ITypeId() = default;
    virtual int GetTypeId() const = 0;
};

// Base of every design row; rows are shared as std::shared_ptr<const Row> and never change,
// except the derived fields of Equip.
class RowBase : public ITypeId {
public:
    virtual std::string ToString() const = 0;
};

template <typename Row>
using RowPtr = std::shared_ptr<const Row>;
template <typename Row>
using RowList = std::vector<std::shared_ptr<const Row>>;

}  // namespace game
