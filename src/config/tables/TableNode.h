#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace simdjson::dom {
class element;
}

namespace game {

// One value of a table file, read where it stands: a node of a JSON tree built in code (tests,
// tools, the rare file only the reference parser can read) or an element of the fast parser's
// document (the shipped files), so rows are built from either without building a tree first. A
// node is valid while the tree or the document it points into is.
class TableNode {
public:
    TableNode(const nlohmann::json& json) : json_(&json) {}  // implicit: rows read JSON built in code
    // (A factory, not a constructor: JSON converts itself to anything a constructor takes.)
    static TableNode Of(const simdjson::dom::element& element);

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNull() const;

    // The items of an array in order; none for any other value.
    std::vector<TableNode> Items() const;
    // The text of a string; empty for any other value.
    std::string_view String() const;
    // A value that is no object or array as a JSON value of its own, as the checked reader builds
    // it (a number without a sign is unsigned); the numbers' readers take it from there. An object
    // or an array gives an empty one of its kind.
    nlohmann::json Scalar() const;

private:
    friend class TableFields;
    TableNode() = default;

    const nlohmann::json* json_ = nullptr;
    // The fast parser's element when json_ is null: its document and its place on the tape.
    alignas(8) unsigned char element_[16]{};
};

// The members of one object of a table file, gathered once so that a row finds each of its keys
// among them without walking the document again.
class TableFields {
public:
    // No members unless `object` is an object.
    explicit TableFields(const TableNode& object);

    // The value under `key` (the last one when the key repeats, as the JSON tree keeps it), or
    // nothing.
    std::optional<TableNode> Find(std::string_view key) const;

private:
    const nlohmann::json* json_ = nullptr;
    std::vector<std::pair<std::string_view, TableNode>> members_;
};

}  // namespace game
