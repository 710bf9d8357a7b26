#pragma once
#include <any>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "platform/input/LocalizationPackage.h"

namespace game {

// Facade over the localisation package; all state lives in the package.
class Localization : public Singleton<Localization> {
public:
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(const std::string& language);

    static void SetToken(const std::string& name, const std::string& value, bool allowCreation = true);
    static std::string GetToken(const std::string& name, const std::string& defaultValue = "");
    static void RemoveToken(const std::string& name);

    // The translation of `name`, or `fallback` when the package has none.
    static std::string GetTranslationText(const std::string& name, const std::string& fallback, bool replaceTokens);
    // The translation with tokens replaced, then "{0}", "{1}", ... replaced by the arguments in
    // order. A phrase the package does not have reads as the empty text.
    static std::string GetTranslationText(const std::string& name, const std::vector<std::string>& args);

    template <typename T>
    static T GetTranslationObject(const std::string& name, T fallback = T{}) {
        const std::any* object = platform::LocalizationPackage::GetTranslatedObject(name);
        const T* typed = object ? std::any_cast<T>(object) : nullptr;
        return typed ? *typed : fallback;
    }

private:
    friend class Singleton<Localization>;
    Localization() = default;
};

}  // namespace game
