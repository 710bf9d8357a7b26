#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// The full resource path of a table file: "Assets/GameResources/Config/Tables/json/<file>.json".
std::string TableAssetPath(std::string_view file);

// Reads a UTF-8 text file whole; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Parses a table file's text; text that is not JSON fails with a TableLoadError naming the file.
nlohmann::json ParseTableText(std::string_view file, std::string_view text);

}  // namespace game
