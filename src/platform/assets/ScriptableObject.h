#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/assets/AssetObject.h"

namespace platform {

// A data asset (".asset"): a JSON record whose "kind" names the subkind that reads it.
class ScriptableObject : public AssetObject {
public:
    using Factory = std::function<std::shared_ptr<ScriptableObject>()>;

    // Subkinds by the name data files give in "kind"; "FontAsset" is always known.
    static void Register(std::string kind, Factory factory);
    template <typename T>
    static bool Register(std::string kind) {
        Register(std::move(kind), [] { return std::make_shared<T>(); });
        return true;
    }
    static std::shared_ptr<ScriptableObject> Create(std::string_view kind);  // nullptr when unknown

    // Takes the subkind's fields from the record; a field of the wrong type throws.
    virtual void Read(const nlohmann::json& record) { data = record; }

    nlohmann::json data = nlohmann::json::object();
};

// A font for the text renderer: the family it draws.
class FontAsset : public ScriptableObject {
public:
    void Read(const nlohmann::json& record) override;
    std::string familyName;
};

}  // namespace platform
