#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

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
class FieldError : public std::exception {
public:
    explicit FieldError(std::string problem) : problem_(std::move(problem)) {}

    // Puts an outer key or list index in front of the path.
    FieldError& Within(std::string_view segment) {
        if (path_.empty() || path_.front() == '[') path_ = std::string(segment) + path_;
        else path_ = std::string(segment) + "." + path_;
        return *this;
    }
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }
    const char* what() const noexcept override { return problem_.c_str(); }

private:
    std::string path_;
    std::string problem_;
};

}  // namespace game
