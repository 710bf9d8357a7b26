/*
 * Passes language, token and translation requests on to the localisation package and fills in a
 * default where the package returns no value. Nothing is cached here, so a language or token
 * change needs no refresh in this class.
 */
#include "sandbox/dormant/Localization.h"

namespace game {

using platform::LocalizationPackage;

std::string Localization::CurrentLanguage() { return LocalizationPackage::CurrentLanguage(); }
void Localization::SetCurrentLanguage(const std::string& language) { LocalizationPackage::SetCurrentLanguage(language); }

void Localization::SetToken(const std::string& name, const std::string& value, bool allowCreation) {
    LocalizationPackage::SetToken(name, value, allowCreation);
}

std::string Localization::GetToken(const std::string& name, const std::string& defaultValue) {
    return LocalizationPackage::GetToken(name).value_or(defaultValue);
}

void Localization::RemoveToken(const std::string& name) { LocalizationPackage::RemoveToken(name); }

std::string Localization::GetTranslationText(const std::string& name, const std::string& fallback,
                                             bool replaceTokens) {
    return LocalizationPackage::GetTranslation(name, replaceTokens).value_or(fallback);
}

std::string Localization::GetTranslationText(const std::string& name, const std::vector<std::string>& args) {
    std::string text = LocalizationPackage::GetTranslation(name, true).value_or("");
    // With the arguments "3" and "5", "{0} of {1}" becomes "3 of 5". Tokens are already replaced,
    // so a placeholder brought in by a token's value is filled too.
    for (size_t i = 0; i < args.size(); ++i)
        LocalizationPackage::ReplaceAll(text, "{" + std::to_string(i) + "}", args[i]);
    return text;
}

}  // namespace game
