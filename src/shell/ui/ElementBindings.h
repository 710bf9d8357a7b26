#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"

namespace game {

// One element of a screen template: its name, its child path below the template root ("/"
// between levels) and the kind of component it carries.
struct ElementBinding {
    std::string name;
    std::string path;
    std::string kind;
};

// The element table of one screen template, the only place its paths are written: the screen's
// element holder is filled from it, and the data check tests every template against it.
template <typename Comps>
class BindingTable {
public:
    struct Entry {
        ElementBinding binding;
        std::function<bool(Comps&, platform::SceneObject&)> take;
    };

    // The element `name` at `path`, taken into `member` as its component of kind T.
    template <typename T>
    static Entry Bind(std::string name, std::string path, T* Comps::*member) {
        return {{std::move(name), std::move(path), platform::TypeName<T>()},
                [member](Comps& comps, platform::SceneObject& child) {
                    comps.*member = child.GetComponent<T>();
                    return comps.*member != nullptr;
                }};
    }

    // The node itself at `path`.
    static Entry BindNode(std::string name, std::string path, platform::SceneObject* Comps::*member) {
        return {{std::move(name), std::move(path), "SceneObject"}, [member](Comps& comps, platform::SceneObject& child) {
                    comps.*member = &child;
                    return true;
                }};
    }

    // Every component of kind T under the node at `path` (the node's own first, hidden ones too),
    // in child order.
    template <typename T>
    static Entry BindAll(std::string name, std::string path, std::vector<T*> Comps::*member) {
        return {{std::move(name), std::move(path), platform::TypeName<T>() + "[]"},
                [member](Comps& comps, platform::SceneObject& child) {
                    comps.*member = child.GetComponentsInChildren<T>(true);
                    return true;
                }};
    }

    BindingTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Finds every element below `root`, in table order; yields those that are missing or lack
    // their kind of component.
    std::vector<ElementBinding> Fill(Comps& comps, const platform::SceneObject& root) const {
        std::vector<ElementBinding> missing;
        for (const Entry& entry : entries_) {
            platform::SceneObject* child = root.Find(entry.binding.path);
            if (!child || !entry.take(comps, *child)) missing.push_back(entry.binding);
        }
        return missing;
    }

    // The child path of the element `name`; empty for a name the table does not hold.
    std::string Path(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (entry.binding.name == name) return entry.binding.path;
        return {};
    }

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Base of a screen's element holder: `transform` is the template root, and one field per element
// of the table that `Derived::Table()` gives.
template <typename Derived>
class Comps {
public:
    platform::SceneObject* transform = nullptr;

    // Stores the root and finds every element; a missing one is logged and stays empty.
    void Init(platform::SceneObject* root) {
        transform = root;
        if (!root) return;
        for (const ElementBinding& lost : Derived::Table().Fill(static_cast<Derived&>(*this), *root))
            GAME_LOG_ERROR(root->Name() + ": no " + lost.kind + " at " + lost.path);
    }

    // The elements of the table that an instance of the template lacks.
    static std::vector<ElementBinding> Missing(const platform::SceneObject& root) {
        Derived probe;
        return Derived::Table().Fill(probe, root);
    }
};

}  // namespace game
