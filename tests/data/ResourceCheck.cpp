/*
 * Gathers a problem line for each resource text whose bundle folder or file is absent on disk.
 * Table and Template both feed the recursive Walk, which takes JSON apart down to its strings.
 * ResourceOf decides which strings are resource paths, and Named looks each path up below the
 * bundle folder. Problems pile up in problems_ across calls, so one object can check many files
 * before the list is read.
 */
#include "data/ResourceCheck.h"

#include "platform/assets/AssetPath.h"

namespace game::test {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The resource path a text names, or empty for a text that names none.
std::string ResourceOf(const std::string& text) {
    // Tests run on the lower-cased copy, so "A.PNG" counts as a sprite, but the text is returned
    // in its own case for the messages.
    const std::string lower = platform::AssetPath::ToLower(text);
    if (EndsWith(lower, ".png")) return text;
    if (!lower.starts_with("prefabs/")) return {};
    // The dot is searched from the last slash on, so a dot in a folder name is no extension:
    // "Prefabs/v1.2/Box" becomes "Prefabs/v1.2/Box.prefab".
    const auto slash = lower.rfind('/');
    return lower.find('.', slash) == std::string::npos ? text + ".prefab" : text;
}

}  // namespace

void ResourceCheck::Table(std::string_view file, const nlohmann::json& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        Walk(std::string(file) + "[" + std::to_string(i) + "]", rows[i], "", rows[i], file == "tbequip");
}

void ResourceCheck::Template(std::string_view name, const nlohmann::json& doc) {
    Walk(std::string(name), doc, "", doc, false);
}

// field is the nearest object key: array items keep the key of their array. row stays the whole
// row at every depth, because an icon's folder depends on the row's type and color.
void ResourceCheck::Walk(const std::string& where, const nlohmann::json& value, const std::string& field,
                         const nlohmann::json& row, bool equipment) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) Walk(where, item, key, row, equipment);
        return;
    }
    if (value.is_array()) {
        for (const auto& item : value) Walk(where, item, field, row, equipment);
        return;
    }
    if (!value.is_string()) return;
    std::string path = ResourceOf(value.get<std::string>());
    if (path.empty()) return;
    // With type 2 and color 3, "a.png" becomes "Sprites/Equip/Type2/3/a.png". A row lacking either
    // key gets -1 in its place.
    if (equipment && field == "icon")
        path = "Sprites/Equip/Type" + std::to_string(row.value("type", -1)) + "/" +
               std::to_string(row.value("color", -1)) + "/" + path;
    Named(where + " " + field, path);
}

void ResourceCheck::Named(const std::string& where, const std::string& path) {
    const std::string lower = platform::AssetPath::ToLower(path);
    const auto slash = lower.rfind('/');
    if (slash == std::string::npos) {
        problems_.push_back(where + ": " + path + " names no bundle folder");
        return;
    }
    const std::string bundle = lower.substr(0, slash);
    // The bundle is tested before the file, so a missing folder is reported as such and each path
    // adds at most one problem.
    if (!std::filesystem::is_directory(bundles_ / bundle))
        problems_.push_back(where + ": bundle " + bundle + " of " + path + " is missing");
    else if (!std::filesystem::is_regular_file(bundles_ / lower))
        problems_.push_back(where + ": " + path + " is missing from bundle " + bundle);
}

}  // namespace game::test
