/*
 * Reads a JSON description into a tree of nodes and builds scene objects from it. One reader,
 * NodeReader, walks the data through either of two thin views: DomValue over simdjson's tree, or
 * TreeValue over nlohmann::json when the fast parser declines the text or a tree is already at
 * hand. Components are created and configured once while reading, so bad settings fail at load;
 * Instantiate then makes new components from those prototypes. The finished tree is const and
 * shared by a template and its aliases.
 */
#include "platform/assets/Template.h"

#include <simdjson.h>

#include <array>
#include <type_traits>
#include <utility>

#include "platform/assets/AssetDataError.h"
#include "platform/core/JsonInput.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
using json = nlohmann::json;
constexpr int kLastLayer = 31;

// A value of a tree already built as nlohmann::json (a template inside a component's settings, a
// scene file's object, a text only the reference parser reads).
class TreeValue {
public:
    explicit TreeValue(const json& value) : value_(&value) {}

    bool IsObject() const { return value_->is_object(); }
    bool IsArray() const { return value_->is_array(); }
    bool IsString() const { return value_->is_string(); }
    bool IsBool() const { return value_->is_boolean(); }
    bool IsNumber() const { return value_->is_number(); }
    // The members of an object under `keys`, in their order; empty where a key is absent.
    template <size_t N>
    std::array<std::optional<TreeValue>, N> Members(const std::array<std::string_view, N>& keys) const {
        std::array<std::optional<TreeValue>, N> found;
        // find() gives end() on a value that is not an object, so such a value has no members
        // instead of failing.
        for (size_t i = 0; i < N; ++i)
            if (auto member = value_->find(keys[i]); member != value_->end()) found[i].emplace(*member);
        return found;
    }
    // Like Bool(), it throws on a value of another type, so callers test the type first; the view
    // points into the json value.
    std::string_view String() const { return value_->get_ref<const std::string&>(); }
    bool Bool() const { return value_->get<bool>(); }
    size_t Size() const { return value_->size(); }
    template <typename Visit>
    void EachItem(Visit visit) const {
        for (const auto& item : *value_) visit(TreeValue(item));
    }
    json Json() const { return *value_; }

private:
    // Borrowed: the json tree must outlive this view and the views taken from it.
    const json* value_;
};

// A value of the fast parser's tree, read where it stands: only component settings are built as
// nlohmann::json, the form components are configured from.
class DomValue {
public:
    explicit DomValue(simdjson::dom::element value) : value_(value) {}

    bool IsObject() const { return Is(Type::OBJECT); }
    bool IsArray() const { return Is(Type::ARRAY); }
    bool IsString() const { return Is(Type::STRING); }
    bool IsBool() const { return Is(Type::BOOL); }
    bool IsNumber() const { return Is(Type::INT64) || Is(Type::UINT64) || Is(Type::DOUBLE); }
    // The members of an object under `keys`, gathered in one walk: the last one when a key
    // repeats, as a built tree keeps it.
    template <size_t N>
    std::array<std::optional<DomValue>, N> Members(const std::array<std::string_view, N>& keys) const {
        std::array<std::optional<DomValue>, N> found;
        // Converting another kind of value to an object would throw, so this test gives such
        // values no members, as TreeValue does.
        if (!IsObject()) return found;
        for (auto [name, member] : simdjson::dom::object(value_))
            for (size_t i = 0; i < N; ++i)
                if (name == keys[i]) found[i].emplace(member);
        return found;
    }
    std::string_view String() const { return std::string_view(value_); }
    bool Bool() const { return bool(value_); }
    // simdjson caps this count at 0xFFFFFF; callers use it to reserve space and to test for 2 or 3
    // items, where the cap makes no difference.
    size_t Size() const { return simdjson::dom::array(value_).size(); }
    template <typename Visit>
    void EachItem(Visit visit) const {
        for (simdjson::dom::element item : simdjson::dom::array(value_)) visit(DomValue(item));
    }
    json Json() const { return JsonInput::Build(value_); }

private:
    using Type = simdjson::dom::element_type;
    bool Is(Type type) const { return value_.type() == type; }

    // A handle into the parser's document, so it is valid only while that parser lives and parses
    // nothing else.
    simdjson::dom::element value_;
};

// The failures of a template, each naming the file and the node's path of names.
class NodeErrors {
public:
    explicit NodeErrors(const std::string& file) : file_(file) {}

protected:
    static std::string Join(const std::string& parent, std::string_view name) {
        return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
    }
    static std::string OfComponent(const std::string& label, const std::string& kind) {
        return label + " component " + kind;
    }

    [[noreturn]] void Fail(const std::string& label, const std::string& problem) const {
        throw AssetDataError(file_ + " node " + label + ": " + problem);
    }
    [[noreturn]] void Fail(const std::string& label, std::string_view key, const std::string& problem) const {
        Fail(label, JsonFieldError(problem).Within(key));
    }
    [[noreturn]] void Fail(const std::string& label, const JsonFieldError& error) const {
        throw AssetDataError(file_ + " node " + label + error.Located());
    }

    // Runs a read, turning its field error into the node's error.
    template <typename Read>
    std::invoke_result_t<Read> Checked(const std::string& label, Read read) const {
        try {
            return read();
        } catch (const JsonFieldError& e) {
            Fail(label, e);
        }
    }

private:
    // A reference: the file name must outlive the reader, which ReadRoot makes for a single read.
    const std::string& file_;
};

// Reads a tree of nodes from either form of the parsed text; `label` is the node's path of names,
// for messages.
template <typename Value>
class NodeReader : public NodeErrors {
public:
    using NodeErrors::NodeErrors;

    Template::Node Read(const Value& data, const std::string& defaultName) {
        Template::Node node;
        // The node's name is not known yet, so its place in the path is shown as "?".
        if (!data.IsObject()) Fail(Join(label_, "?"), "expected an object");
        const auto [name, active, layer, transform, rect, components, children] = data.Members(kNodeKeys);
        node.name = NameOf(name, defaultName);
        // The path grows by the node's name while it is read, and is cut back after it.
        const size_t parentEnd = label_.size();
        // With "Panel" in label_, a child "Button" makes it "Panel/Button"; the resize to 5 at the
        // end brings back "Panel" for the next sibling.
        if (parentEnd > 0) label_ += '/';
        label_ += node.name;
        // A reference, not a copy: it follows label_ while children are read, and each child
        // restores the path before returning. A failure leaves the path longer, but the exception
        // ends the whole read.
        const std::string& label = label_;
        node.active = Flag(active, "active", label);
        node.layer = LayerOf(layer, label);
        ReadTransform(transform, node, label);
        // The "rect" member is shorthand for a RectTransform component, and it comes first in the
        // list, so Instantiate adds it before the others.
        if (rect) node.components.push_back(Build("RectTransform", rect, label));
        if (List(components, "components", label)) {
            node.components.reserve(node.components.size() + components->Size());
            components->EachItem(
                [&](const Value& entry) { node.components.push_back(ReadComponent(entry, label)); });
        }
        if (List(children, "children", label)) {
            node.children.reserve(children->Size());
            // Children without a name are called GameObject; the root falls back to the name the
            // caller passed.
            children->EachItem(
                [&](const Value& child) { node.children.push_back(Read(child, "GameObject")); });
        }
        label_.resize(parentEnd);
        return node;
    }

private:
    using Member = std::optional<Value>;
    static constexpr std::array<std::string_view, 7> kNodeKeys{"name", "active",     "layer",   "transform",
                                                               "rect", "components", "children"};

    std::string NameOf(const Member& name, const std::string& fallback) const {
        if (!name) return fallback;
        if (!name->IsString()) Fail(Join(label_, "?"), "name", "expected a string");
        return std::string(name->String());
    }

    bool Flag(const Member& flag, const char* key, const std::string& label) const {
        if (!flag) return true;
        if (!flag->IsBool()) Fail(label, key, "expected true or false");
        return flag->Bool();
    }

    std::optional<int> LayerOf(const Member& layer, const std::string& label) const {
        // An absent layer stays empty rather than 0, so that CreateObjects leaves the new object's
        // layer alone.
        if (!layer) return std::nullopt;
        // A number is taken as a layer index up to kLastLayer, and a string is looked up by name.
        // Other types count as unknown and fail with the value in the message.
        if (layer->IsNumber())
            return Checked(label, [&] {
                try {
                    return JsonInput::ToInteger(layer->Json(), 0, kLastLayer);
                } catch (JsonFieldError& e) {
                    throw e.Within("layer");
                }
            });
        int named = layer->IsString() ? Layers::NameToLayer(layer->String()) : -1;
        if (named < 0) Fail(label, "layer", "unknown layer " + layer->Json().dump());
        return named;
    }

    // Whether the list is there; one of another kind fails.
    bool List(const Member& list, const char* key, const std::string& label) const {
        if (list && !list->IsArray()) Fail(label, key, "expected a list");
        return list.has_value();
    }

    Vector3 Vector(const Member& v, const char* key, Vector3 fallback, const std::string& label) const {
        if (!v) return fallback;
        // The length test also guards the array below: next writes one slot per item, and a fourth
        // would land past the end.
        if (!v->IsArray() || (v->Size() != 2 && v->Size() != 3))
            Fail(label, std::string("transform.") + key, "expected a list of 2 or 3 numbers");
        return Checked(label, [&] {
            // Zeroed first, so [10, 20] becomes (10, 20, 0); the missing third number is not taken
            // from the fallback.
            float numbers[3]{};
            float* next = numbers;
            try {
                v->EachItem([&](const Value& item) { *next++ = JsonInput::ToFloat(item.Json()); });
            } catch (JsonFieldError& e) {
                throw e.Within(std::string("transform.") + key);
            }
            return Vector3{numbers[0], numbers[1], numbers[2]};
        });
    }

    void ReadTransform(const Member& t, Template::Node& node, const std::string& label) const {
        if (!t) return;
        if (!t->IsObject()) Fail(label, "transform", "expected an object");
        const auto [position, rotation, scale] =
            t->Members(std::array<std::string_view, 3>{"position", "rotation", "scale"});
        node.position = Vector(position, "position", node.position, label);
        node.rotation = Vector(rotation, "rotation", node.rotation, label);
        node.scale = Vector(scale, "scale", node.scale, label);
    }

    Template::ComponentEntry ReadComponent(const Value& entry, const std::string& label) const {
        // Members gives nothing for an entry that is not an object, so that case ends in the
        // "kind" error below.
        const auto [kind, settings] = entry.Members(std::array<std::string_view, 2>{"kind", "settings"});
        if (!kind || !kind->IsString()) Fail(label, "components", "a component needs a \"kind\" text");
        return Build(std::string(kind->String()), settings, label);
    }

    // Absent settings configure the component with none.
    Template::ComponentEntry Build(const std::string& kind, const std::optional<Value>& settings,
                                   const std::string& label) const {
        if (settings && !settings->IsObject())
            Fail(OfComponent(label, kind), "settings", "expected an object");
        // This component is never attached to an object; it is kept in the entry as the prototype
        // that Instantiate hands to ConfigureLike.
        auto prototype = ComponentRegistry::Create(kind);
        if (!prototype) Fail(label, "unknown component kind " + kind);
        // Settings are built as a json value of their own, because the entry keeps them after the
        // parsed tree is gone.
        json data = settings ? settings->Json() : json::object();
        try {
            prototype->Configure(data);
        } catch (const JsonFieldError& e) {
            Fail(OfComponent(label, kind), e);
        } catch (const std::exception& e) {
            Fail(OfComponent(label, kind), std::string("bad settings: ") + e.what());
        }
        return {kind, std::move(data), std::move(prototype)};
    }

    std::string label_;  // the path of names of the node being read
};

template <typename Value>
Template::Node ReadRoot(const Value& data, const std::string& file, const std::string& objectName) {
    return NodeReader<Value>(file).Read(data, objectName);
}

// Objects are created parent first and recorded in that order: Panel with children Title and
// Button, where Button holds Icon, gives Panel, Title, Button, Icon. The node pointers in built
// refer to the const tree, whose nodes do not move.
SceneObject* CreateObjects(const Template::Node& node, SceneObject* parent,
                           std::vector<std::pair<const Template::Node*, SceneObject*>>& built) {
    SceneObject* object = SceneObject::Create(node.name, parent);
    object->localPosition = node.position;
    object->localEulerAngles = node.rotation;
    object->localScale = node.scale;
    if (node.layer) object->SetLayer(*node.layer);
    object->SetActive(node.active);
    built.emplace_back(&node, object);
    for (auto& child : node.children) CreateObjects(child, object, built);
    return object;
}
}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, const std::string& file,
                                          std::string objectName) {
    // Read straight from the fast parser's tree when it can read the text; else the checked
    // reader builds the tree or tells why the text is refused.
    auto parser = JsonInput::FreeParser(text.size());
    simdjson::dom::element root;
    // The parser must stay alive until the nodes are read, since DomValue looks into its document.
    // A description error thrown from this branch goes to the caller; only text the fast parser
    // declines falls through.
    if (JsonInput::ParseTree(text, *parser, root)) {
        Node node = ReadRoot(DomValue(root), file, objectName);
        return Holding(std::move(node), std::move(objectName));
    }
    json data;
    try {
        data = JsonInput::Parse(text);
    } catch (const JsonSyntaxError& e) {
        throw AssetDataError(file + ": " + e.what());
    }
    return Read(data, file, std::move(objectName));
}

std::shared_ptr<Template> Template::Read(const json& data, const std::string& file, std::string objectName) {
    Node node = ReadRoot(TreeValue(data), file, objectName);
    return Holding(std::move(node), std::move(objectName));
}

std::shared_ptr<Template> Template::Holding(Node root, std::string objectName) {
    auto result = std::make_shared<Template>(std::move(objectName));
    result->root_ = std::make_shared<const Node>(std::move(root));
    return result;
}

// Aliases share the nodes and prototypes and differ in the template's name alone. A root that took
// its name from objectName when it was read keeps that name.
std::shared_ptr<Template> Template::Alias(std::string objectName) const {
    auto alias = std::make_shared<Template>(std::move(objectName));
    alias->root_ = root_;
    return alias;
}

// Works in two passes: the whole object tree is created first, then components are added in the
// same order, so parents and children are in place when a component is added.
SceneObject* Template::Instantiate(SceneObject* parent) const {
    std::vector<std::pair<const Node*, SceneObject*>> built;
    SceneObject* root = CreateObjects(*root_, parent, built);
    for (auto& [node, object] : built)
        for (auto& entry : node->components) {
            auto component = ComponentRegistry::Create(entry.kind);
            // The new component is set up from the prototype and the settings it was read with, so
            // AddComponent receives it already configured.
            component->ConfigureLike(*entry.prototype, entry.settings);
            object->AddComponent(std::move(component));
        }
    return root;
}

}  // namespace platform
