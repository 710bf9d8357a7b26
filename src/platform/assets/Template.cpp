#include "platform/assets/Template.h"

#include <type_traits>
#include <utility>

#include "platform/assets/AssetDataError.h"
#include "platform/core/JsonInput.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
using json = nlohmann::json;
constexpr int kLastLayer = 31;

// Reads one node; `label` is the node's path of names, for messages.
class NodeReader {
public:
    explicit NodeReader(const std::string& file) : file_(file) {}

    Template::Node Read(const json& data, const std::string& defaultName, const std::string& parentLabel) {
        Template::Node node;
        if (!data.is_object()) Fail(Join(parentLabel, "?"), "expected an object");
        node.name = Text(data, "name", defaultName, Join(parentLabel, "?"));
        std::string label = Join(parentLabel, node.name);
        node.active = Flag(data, "active", label);
        node.layer = LayerOf(data, label);
        ReadTransform(data, node, label);
        if (data.contains("rect")) node.components.push_back(Build("RectTransform", data["rect"], label));
        for (auto& entry : List(data, "components", label))
            node.components.push_back(ReadComponent(entry, label));
        for (auto& child : List(data, "children", label))
            node.children.push_back(Read(child, "GameObject", label));
        return node;
    }

private:
    static std::string Join(const std::string& parent, const std::string& name) {
        return parent.empty() ? name : parent + "/" + name;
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

    std::string Text(const json& data, const char* key, const std::string& fallback,
                     const std::string& label) const {
        if (!data.contains(key)) return fallback;
        if (!data[key].is_string()) Fail(label, key, "expected a string");
        return data[key].get<std::string>();
    }

    bool Flag(const json& data, const char* key, const std::string& label) const {
        if (!data.contains(key)) return true;
        if (!data[key].is_boolean()) Fail(label, key, "expected true or false");
        return data[key].get<bool>();
    }

    std::optional<int> LayerOf(const json& data, const std::string& label) const {
        if (!data.contains("layer")) return std::nullopt;
        auto& layer = data["layer"];
        if (layer.is_number()) return Checked(label, [&] { return JsonInput::Integer(data, "layer", 0, 0, kLastLayer); });
        int named = layer.is_string() ? Layers::NameToLayer(layer.get<std::string>()) : -1;
        if (named < 0) Fail(label, "layer", "unknown layer " + layer.dump());
        return named;
    }

    const json& List(const json& data, const char* key, const std::string& label) const {
        static const json empty = json::array();
        if (!data.contains(key)) return empty;
        if (!data[key].is_array()) Fail(label, key, "expected a list");
        return data[key];
    }

    Vector3 Vector(const json& data, const char* key, Vector3 fallback, const std::string& label) const {
        if (!data.contains(key)) return fallback;
        auto& v = data[key];
        if (!v.is_array() || (v.size() != 2 && v.size() != 3))
            Fail(label, std::string("transform.") + key, "expected a list of 2 or 3 numbers");
        return Checked(label, [&] {
            try {
                return Vector3{JsonInput::ToFloat(v[0]), JsonInput::ToFloat(v[1]),
                               v.size() == 3 ? JsonInput::ToFloat(v[2]) : 0.0f};
            } catch (JsonFieldError& e) {
                throw e.Within(std::string("transform.") + key);
            }
        });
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

    void ReadTransform(const json& data, Template::Node& node, const std::string& label) const {
        if (!data.contains("transform")) return;
        auto& t = data["transform"];
        if (!t.is_object()) Fail(label, "transform", "expected an object");
        node.position = Vector(t, "position", node.position, label);
        node.rotation = Vector(t, "rotation", node.rotation, label);
        node.scale = Vector(t, "scale", node.scale, label);
    }

    Template::ComponentEntry ReadComponent(const json& entry, const std::string& label) const {
        if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string())
            Fail(label, "components", "a component needs a \"kind\" text");
        return Build(entry["kind"].get<std::string>(), entry.value("settings", json::object()), label);
    }

    Template::ComponentEntry Build(const std::string& kind, const json& settings,
                                   const std::string& label) const {
        const std::string component = label + " component " + kind;
        if (!settings.is_object()) Fail(component, "settings", "expected an object");
        auto prototype = ComponentRegistry::Create(kind);
        if (!prototype) Fail(label, "unknown component kind " + kind);
        try {
            prototype->Configure(settings);
        } catch (const JsonFieldError& e) {
            Fail(component, e);
        } catch (const std::exception& e) {
            Fail(component, std::string("bad settings: ") + e.what());
        }
        return {kind, settings, std::move(prototype)};
    }

    const std::string& file_;
};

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
    json data;
    try {
        data = JsonInput::Parse(text);
    } catch (const JsonSyntaxError& e) {
        throw AssetDataError(file + ": " + e.what());
    }
    return Read(data, file, std::move(objectName));
}

std::shared_ptr<Template> Template::Read(const json& data, const std::string& file, std::string objectName) {
    auto result = std::make_shared<Template>(std::move(objectName));
    result->root_ = std::make_shared<const Node>(NodeReader(file).Read(data, result->name, ""));
    return result;
}

std::shared_ptr<Template> Template::Alias(std::string objectName) const {
    auto alias = std::make_shared<Template>(std::move(objectName));
    alias->root_ = root_;
    return alias;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    std::vector<std::pair<const Node*, SceneObject*>> built;
    SceneObject* root = CreateObjects(*root_, parent, built);
    for (auto& [node, object] : built)
        for (auto& entry : node->components) {
            auto component = ComponentRegistry::Create(entry.kind);
            component->ConfigureLike(*entry.prototype, entry.settings);
            object->AddComponent(std::move(component));
        }
    return root;
}

}  // namespace platform
