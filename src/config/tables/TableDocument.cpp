/*
 * Holds a JSON tree or a parser's document and gives the root node that points into it.
 */
#include "config/tables/TableDocument.h"

#include <simdjson.h>

namespace game {

TableDocument::TableDocument(nlohmann::json json) : json_(std::move(json)) {}

TableDocument::TableDocument(std::shared_ptr<simdjson::dom::parser> parser) : parser_(std::move(parser)) {}

// json_ is read only when no parser was given.
TableNode TableDocument::Root() const { return parser_ ? TableNode::Of(parser_->doc.root()) : TableNode(json_); }

}  // namespace game
