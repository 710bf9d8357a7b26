/*
 * Reads values of a table file through one interface over two sources: a nlohmann tree when json_
 * is set, otherwise a simdjson element kept as raw bytes. A table goes from TableDocument::Root
 * through Items to one node per row; TableFields then gathers a row's members and Find picks them
 * by key. Nodes and string views point into the source, so the document must outlive them.
 */
#include "config/tables/TableNode.h"

#include <simdjson.h>

#include <cstring>
#include <type_traits>

#include "platform/core/JsonInput.h"

namespace game {
namespace {
using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;
// The header only forward-declares the element and reserves 16 bytes aligned to 8 for it; the
// build stops here if simdjson's type no longer fits or can't be copied bytewise.
static_assert(sizeof(Element) <= 16 && alignof(Element) <= 8 && std::is_trivially_copyable_v<Element>);

Element ElementOf(const unsigned char* bytes) {
    Element element;
    std::memcpy(static_cast<void*>(&element), bytes, sizeof element);
    return element;
}
}  // namespace

TableNode TableNode::Of(const Element& element) {
    TableNode node;
    std::memcpy(node.element_, static_cast<const void*>(&element), sizeof element);
    return node;
}

bool TableNode::IsObject() const { return json_ ? json_->is_object() : ElementOf(element_).type() == Type::OBJECT; }

bool TableNode::IsArray() const { return json_ ? json_->is_array() : ElementOf(element_).type() == Type::ARRAY; }

bool TableNode::IsString() const { return json_ ? json_->is_string() : ElementOf(element_).type() == Type::STRING; }

bool TableNode::IsNull() const { return json_ ? json_->is_null() : ElementOf(element_).type() == Type::NULL_VALUE; }

std::vector<TableNode> TableNode::Items() const {
    std::vector<TableNode> items;
    if (json_) {
        if (!json_->is_array()) return items;
        items.reserve(json_->size());
        for (const auto& item : *json_) items.emplace_back(item);
        return items;
    }
    const Element element = ElementOf(element_);
    if (element.type() != Type::ARRAY) return items;
    const simdjson::dom::array list(element);
    items.reserve(list.size());
    // Of copies the small element handle, not the value behind it.
    for (Element item : list) items.push_back(Of(item));
    return items;
}

std::string_view TableNode::String() const {
    if (!IsString()) return {};
    return json_ ? std::string_view(json_->get_ref<const std::string&>()) : std::string_view(ElementOf(element_));
}

nlohmann::json TableNode::Scalar() const {
    // Containers are answered first, so their contents are not copied: {"a": 1} gives {}.
    if (IsObject()) return nlohmann::json::object();
    if (IsArray()) return nlohmann::json::array();
    if (json_) return *json_;
    return platform::JsonInput::Build(ElementOf(element_));
}

TableFields::TableFields(const TableNode& object) {
    if (object.json_) {
        // For a tree node of another kind json_ stays null and members_ empty, so Find returns
        // nothing.
        if (object.json_->is_object()) json_ = object.json_;
        return;
    }
    const Element element = ElementOf(object.element_);
    if (element.type() != Type::OBJECT) return;
    const simdjson::dom::object members(element);
    members_.reserve(members.size());
    for (auto [name, value] : members) members_.emplace_back(name, TableNode::Of(value));
}

std::optional<TableNode> TableFields::Find(std::string_view key) const {
    if (json_) {
        const auto found = json_->find(key);
        if (found == json_->end()) return std::nullopt;
        return TableNode(*found);
    }
    // members_ keeps repeats in file order, so walking backwards meets the later one first: {"id":
    // 1, "id": 2} gives 2.
    for (auto member = members_.rbegin(); member != members_.rend(); ++member)
        if (member->first == key) return member->second;
    return std::nullopt;
}

}  // namespace game
