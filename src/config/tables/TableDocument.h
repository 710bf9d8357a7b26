#pragma once
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/tables/TableNode.h"

namespace simdjson::dom {
class parser;
}

namespace game {

// The parsed text of one table file, which the tables build their rows from: the fast parser's
// document as it stands, or a JSON tree (built in code, or by the reference parser for the rare
// text only it reads).
class TableDocument {
public:
    TableDocument(nlohmann::json json);  // implicit: a loader may hand JSON built in code
    // The document a parser holds (ParseTableText reads the files so).
    explicit TableDocument(std::shared_ptr<simdjson::dom::parser> parser);

    // The top-level value; valid while the document is.
    TableNode Root() const;

private:
    nlohmann::json json_;
    std::shared_ptr<simdjson::dom::parser> parser_;
};

}  // namespace game
