#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The localisation package: phrases and translated objects per language, and replaceable
// tokens written "[[name]]" inside phrases. The game ships no translations, so everything here
// is what tests or data put in.
class LocalizationPackage {
public:
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(std::string language);

    static void AddPhrase(const std::string& language, const std::string& term, std::string text);
    static void AddObject(const std::string& language, const std::string& term, std::any object);
    // The current language's phrase, its tokens replaced when asked; nothing when it has none.
    static std::optional<std::string> GetTranslation(const std::string& term, bool replaceTokens);
    static const std::any* GetTranslatedObject(const std::string& term);  // null when it has none

    // Without allowCreation only a token that exists already is changed.
    static void SetToken(const std::string& name, std::string value, bool allowCreation);
    static std::optional<std::string> GetToken(const std::string& name);
    static void RemoveToken(const std::string& name);

    static void Reset();

    // Replaces every occurrence of `from` in `text`, left to right, never inside a replacement.
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);

private:
    static std::string ReplaceTokens(std::string text);
};

}  // namespace platform
