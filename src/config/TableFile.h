#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "config/tables/TableDocument.h"

namespace game {

// The full resource path of a table file: "Assets/GameResources/Config/Tables/json/<file>.json".
std::string TableAssetPath(std::string_view file);

// Reads a table file whole. A missing file fails with TableFileNotFound, one that is no regular
// file, is larger than the input limit (64 MB) or cannot be read with a TableLoadError naming the path.
std::string ReadTableFile(const std::filesystem::path& path);

// Parses a table file's text through the one checked reader of outside JSON (its limits and its
// error texts); text that is not JSON fails with a TableLoadError naming the file.
TableDocument ParseTableText(std::string_view file, std::string_view text);

}  // namespace game
