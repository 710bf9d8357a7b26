#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// Adds to `missing` the elements that the binding `Inner`, nested at the element `name` of the
// binding `Outer`, lacks below `root`, with their paths from `root`.
template <typename Outer, typename Inner>
void AddNestedMissing(std::vector<ElementBinding>& missing, const platform::SceneObject& root, std::string_view name) {
    const std::string at = Outer::Table().Path(name);
    const platform::SceneObject* nested = root.Find(at);
    if (!nested) return;
    for (ElementBinding lost : Inner::Missing(*nested)) {
        lost.path = at + "/" + lost.path;
        missing.push_back(std::move(lost));
    }
}

// The template check of `Outer` with the binding `Inner` nested at its element `name`.
template <typename Outer, typename Inner>
auto MissingWithNested(std::string name) {
    return [name = std::move(name)](const platform::SceneObject& root) {
        auto missing = Outer::Missing(root);
        AddNestedMissing<Outer, Inner>(missing, root, name);
        return missing;
    };
}

// Adds the root itself when it lacks its component of kind T (a cell's tap target or frame).
template <typename T>
void AddRootMissing(std::vector<ElementBinding>& missing, const platform::SceneObject& root, std::string name) {
    if (!root.GetComponent<T>()) missing.push_back({std::move(name), "", platform::TypeName<T>()});
}

}  // namespace game
