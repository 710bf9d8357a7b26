#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetObject.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// A scene-object template (".prefab"): a JSON description of an object tree. Each node has a
// name, an active flag, a layer, a transform ("transform": position, rotation, scale) or a
// rectangle ("rect": the settings of its RectTransform component), its components in order
// ({"kind": name, "settings": {...}}, built through the ComponentRegistry) and its children in
// order. The template keeps one configured component of each entry, so its root components can
// be read without instantiating; instantiating builds a fresh copy of the whole tree, each
// component configured like its kept one. The parsed tree is never changed, so templates may
// share it (Alias).
class Template : public AssetObject {
public:
    using AssetObject::AssetObject;

    struct ComponentEntry {
        std::string kind;
        nlohmann::json settings;
        std::shared_ptr<Component> prototype;
    };
    struct Node {
        std::string name;
        bool active = true;
        std::optional<int> layer;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1, 1, 1};
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };

    // Throws AssetDataError naming `file` and the node when the description is malformed.
    static std::shared_ptr<Template> Parse(std::string_view text, const std::string& file,
                                           std::string objectName);
    // The same from a description already parsed (a template inside a component's settings).
    static std::shared_ptr<Template> Read(const nlohmann::json& data, const std::string& file,
                                          std::string objectName);
    // Another template over the same parsed tree, under its own name: a holder of its own (object
    // pools keep the instances of each template apart) at no cost of parsing.
    std::shared_ptr<Template> Alias(std::string objectName) const;

    const Node& Root() const { return *root_; }

    // Builds the tree under `parent` (a new root when null): first every object with its name,
    // flags, layer and transform, then the components in tree order.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    // The first component of kind T on the template's root object.
    template <typename T>
    std::shared_ptr<T> GetComponent() const {
        for (auto& entry : root_->components)
            if (auto typed = std::dynamic_pointer_cast<T>(entry.prototype)) return typed;
        return nullptr;
    }

private:
    static std::shared_ptr<Template> Holding(Node root, std::string objectName);

    std::shared_ptr<const Node> root_ = std::make_shared<const Node>();
};

}  // namespace platform
