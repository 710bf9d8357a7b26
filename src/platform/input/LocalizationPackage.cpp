/*
 * Stores phrases, objects and tokens in memory, in one Package from the service registry. Phrases
 * and objects are keyed by language and term together, and a look-up uses the language that is
 * current at the time of the call, with no fall-back to another one. Tokens belong to no language
 * and are put into a phrase only as it is read.
 */
#include "platform/input/LocalizationPackage.h"

#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
using Key = std::pair<std::string, std::string>;  // language, term

struct Package {
    std::string language = "English";
    std::map<Key, std::string> phrases;
    std::map<Key, std::any> objects;
    std::map<std::string, std::string> tokens;
};

Package& ThePackage() { return ServiceRegistry::FindOrMake<Package>(); }
}  // namespace

const std::string& LocalizationPackage::CurrentLanguage() { return ThePackage().language; }
void LocalizationPackage::SetCurrentLanguage(std::string language) { ThePackage().language = std::move(language); }

void LocalizationPackage::AddPhrase(const std::string& language, const std::string& term, std::string text) {
    ThePackage().phrases[{language, term}] = std::move(text);
}

void LocalizationPackage::AddObject(const std::string& language, const std::string& term, std::any object) {
    ThePackage().objects[{language, term}] = std::move(object);
}

// Replacement works on a copy, so the stored phrase keeps its tokens and a later call shows their
// new values.
std::optional<std::string> LocalizationPackage::GetTranslation(const std::string& term, bool replaceTokens) {
    auto& phrases = ThePackage().phrases;
    auto it = phrases.find({CurrentLanguage(), term});
    if (it == phrases.end()) return std::nullopt;
    return replaceTokens ? ReplaceTokens(it->second) : it->second;
}

// The pointer leads into the map itself: adding other objects leaves it valid, Reset does not.
const std::any* LocalizationPackage::GetTranslatedObject(const std::string& term) {
    auto& objects = ThePackage().objects;
    auto it = objects.find({CurrentLanguage(), term});
    return it == objects.end() ? nullptr : &it->second;
}

void LocalizationPackage::SetToken(const std::string& name, std::string value, bool allowCreation) {
    auto& tokens = ThePackage().tokens;
    if (allowCreation || tokens.contains(name)) tokens[name] = std::move(value);
}

std::optional<std::string> LocalizationPackage::GetToken(const std::string& name) {
    auto& tokens = ThePackage().tokens;
    auto it = tokens.find(name);
    return it == tokens.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void LocalizationPackage::RemoveToken(const std::string& name) { ThePackage().tokens.erase(name); }

void LocalizationPackage::Reset() { ThePackage() = Package{}; }

void LocalizationPackage::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty string is found at every position, so the loop below would never end.
    if (from.empty()) return;
    // Going on behind the inserted text ends the loop even when `to` contains `from`: "a" to "aa"
    // turns "aba" into "aabaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Tokens are replaced in the order of their names, one pass each. With a = "[[b]]" and b = "x",
// "[[a]]" ends as "x"; a value that names an earlier token keeps that name as text.
std::string LocalizationPackage::ReplaceTokens(std::string text) {
    for (const auto& [name, value] : ThePackage().tokens) ReplaceAll(text, "[[" + name + "]]", value);
    return text;
}

}  // namespace platform
