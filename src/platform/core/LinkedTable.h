#pragma once
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// A table whose rows the source files of the program give, each beside the class it describes.
// A row is a constant that its file places in the program section named after the table; the
// linker lays the rows of every linked file side by side. So the table is whole before the program
// starts and nothing writes it: a lookup made while other files are still being initialised finds
// every row, and no file can replace a row another file gave. A file the program does not link
// gives no rows, so a library whose rows only data names is linked whole.
//
//   PLATFORM_TABLE(platform_component_kinds, Kind)        // once, in the table's header
//   PLATFORM_TABLE_ROW(platform_component_kinds, Kind, {"Button", &Make<Button>});   // per row
//   for (const Kind* kind : platform_component_kinds()) ...

#define PLATFORM_TABLE_JOIN2(a, b) a##b
#define PLATFORM_TABLE_JOIN(a, b) PLATFORM_TABLE_JOIN2(a, b)

// Declares `table()`, the rows of the table named `table` (a C identifier, unique in the program).
// The linker defines the two bounds of the section; weak, they are null when no row is linked.
#define PLATFORM_TABLE(table, Row)                                       \
    extern "C" const Row* const __start_##table[] __attribute__((weak)); \
    extern "C" const Row* const __stop_##table[] __attribute__((weak));  \
    inline std::span<const Row* const> table() {                         \
        return {__start_##table, __stop_##table};                        \
    }

// One constant row of `table`, of type Row, initialised from the braces given; at namespace scope.
#define PLATFORM_TABLE_ROW(table, Row, ...) \
    PLATFORM_TABLE_ROW_NAMED(table, Row, PLATFORM_TABLE_JOIN(table##_row, __COUNTER__), __VA_ARGS__)
#define PLATFORM_TABLE_ROW_NAMED(table, Row, name, ...)                                             \
    namespace {                                                                                     \
    constexpr Row name __VA_ARGS__;                                                                 \
    __attribute__((used, section(#table))) const Row* const PLATFORM_TABLE_JOIN(name, _at) = &name; \
    }

namespace platform {

inline std::string TableKeyText(std::string_view key) {
    return std::string(key);
}
inline std::string TableKeyText(std::type_index key) {
    return key.name();
}

// The rows by key, for a lookup across the table. Two rows under one key must be alike (the same
// row given by a header two files include); two that differ are a programming error, reported
// here with the key, where a table filled at start-up kept whichever file ran last.
template <typename Key, typename Row, typename KeyOf>
std::map<Key, const Row*, std::less<>> IndexRows(std::span<const Row* const> rows, KeyOf keyOf,
                                                 const std::string& what) {
    std::map<Key, const Row*, std::less<>> index;
    for (const Row* row : rows) {
        auto [it, added] = index.emplace(keyOf(*row), row);
        if (!added && !(*it->second == *row))
            throw std::logic_error(what + " given twice: " + TableKeyText(it->first));
    }
    return index;
}

// The rows of a table by class (each row's `type`, a std::type_info*), each made into its value by
// `make` when the table is first read.
template <typename Value, typename Row, typename Make>
std::unordered_map<std::type_index, Value> RowsByClass(std::span<const Row* const> rows, Make make,
                                                       const std::string& what) {
    std::unordered_map<std::type_index, Value> made;
    auto byClass = [](const Row& row) { return std::type_index(*row.type); };
    for (auto [type, row] : IndexRows<std::type_index>(rows, byClass, what)) made.emplace(type, make(*row));
    return made;
}

// A row of a table by class: the class and its list, made when the table is first read.
template <typename Item>
struct ClassListRow {
    const std::type_info* type;
    std::vector<Item> (*list)();
    bool operator==(const ClassListRow&) const = default;
};

// Each class's list.
template <typename Item>
std::unordered_map<std::type_index, std::vector<Item>> ListsByClass(
    std::span<const ClassListRow<Item>* const> rows, const std::string& what) {
    return RowsByClass<std::vector<Item>>(
        rows, [](const ClassListRow<Item>& row) { return row.list(); }, what);
}

}  // namespace platform

// The row of class C in a table of ClassListRow<Item>: the list is the braces given.
#define PLATFORM_CLASS_LIST_ROW(table, Item, C, ...)          \
    PLATFORM_TABLE_ROW(table, ::platform::ClassListRow<Item>, \
                       {&typeid(C), +[] { return std::vector<Item> __VA_ARGS__; }})
