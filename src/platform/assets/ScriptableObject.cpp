/*
 * Creates data assets by kind name from a table of factories that starts with FontAsset and grows
 * through Register.
 */
#include "platform/assets/ScriptableObject.h"

#include <map>

namespace platform {
namespace {
std::map<std::string, ScriptableObject::Factory, std::less<>>& Factories() {
    static std::map<std::string, ScriptableObject::Factory, std::less<>> factories{
        {"FontAsset", [] { return std::make_shared<FontAsset>(); }}};
    return factories;
}
}  // namespace

void ScriptableObject::Register(std::string kind, Factory factory) {
    // Registering a known kind again replaces its factory.
    Factories()[std::move(kind)] = std::move(factory);
}

std::shared_ptr<ScriptableObject> ScriptableObject::Create(std::string_view kind) {
    auto it = Factories().find(kind);
    return it == Factories().end() ? nullptr : it->second();
}

void FontAsset::Read(const nlohmann::json& record) {
    // The base call keeps the whole record in data; an absent familyName reads as an empty string.
    ScriptableObject::Read(record);
    familyName = record.value("familyName", std::string());
}

}  // namespace platform
