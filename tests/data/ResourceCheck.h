#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

// Checks that every resource a table or a template names ships in the data folder. A sprite (a
// text ending in ".png") or a template (a text starting with "Prefabs/", ".prefab" added when it
// has no extension) is found as the game finds it: its folder, lower-cased, is its bundle below
// the bundle folder, and the bundle holds the file. A piece of equipment names its icon file alone,
// which the game asks for under Sprites/Equip/Type<type>/<colour>/. Each problem reads
// "<file>[<row>] <field>: <what>" for a table row and "<template> <field>: <what>" for a template.
class ResourceCheck {
public:
    explicit ResourceCheck(std::filesystem::path bundleFolder) : bundles_(std::move(bundleFolder)) {}

    // The rows of a table file (its name without ".json").
    void Table(std::string_view file, const nlohmann::json& rows);
    // A template document, by its path below the bundle folder.
    void Template(std::string_view name, const nlohmann::json& doc);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void Walk(const std::string& where, const nlohmann::json& value, const std::string& field,
              const nlohmann::json& row, bool equipment);
    void Named(const std::string& where, const std::string& path);

    std::filesystem::path bundles_;
    std::vector<std::string> problems_;
};

}  // namespace game::test
