#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/JsonInput.h"

namespace game {

// A design table could not be built: bad JSON, a row that breaks the encoding, a duplicate key.
class TableLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table file is absent (no file in the folder, or no text asset in the bundle).
class TableFileNotFound : public TableLoadError {
public:
    explicit TableFileNotFound(const std::string& path) : TableLoadError("table file not found: " + path) {}
};

// Two rows of one table share a key.
class DuplicateKeyError : public TableLoadError {
public:
    DuplicateKeyError(std::string_view table, const std::string& key)
        : TableLoadError(std::string(table) + ": duplicate key " + key) {}
};

// Get of a single-key table for an id that no row has.
class KeyNotFoundError : public std::out_of_range {
public:
    KeyNotFoundError(std::string_view table, int id)
        : std::out_of_range(std::string(table) + ": no row with id " + std::to_string(id)) {}
};

// One field of a row breaks the encoding. `Path` names the key, with list indexes and nested keys
// ("buff_affects[0].fx_offset"); the table turns it into a TableLoadError naming file and row.
using FieldError = platform::JsonFieldError;

}  // namespace game
