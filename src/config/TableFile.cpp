/*
 * Turns a table's short name into its resource path, reads table files from disk and parses their
 * text, translating the platform's read and syntax errors into the table errors that loading code
 * handles.
 */
#include "config/TableFile.h"

#include <simdjson.h>

#include "config/ResConsts.h"
#include "config/tables/TableErrors.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/InputFile.h"
#include "platform/core/JsonInput.h"

namespace game {

std::string TableAssetPath(std::string_view file) {
    return AssetManager::BuildGameResourcesUrl(ResConsts::TableConfigJson) + "/" + std::string(file) + ".json";
}

std::string ReadTableFile(const std::filesystem::path& path) {
    // With an error code, exists() does not throw; a failed check returns false and is therefore
    // reported as a missing file too.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) throw TableFileNotFound(path.string());
    try {
        return platform::JsonInput::ReadText(path);
    } catch (const platform::InputFileError& e) {
        throw TableLoadError(e.what());
    }
}

TableDocument ParseTableText(std::string_view file, std::string_view text) {
    try {
        // The parsed tree lives inside the parser, so the document takes over the parser and keeps
        // it alive.
        auto parser = platform::JsonInput::FreeParser(text.size());
        simdjson::dom::element root;
        // When the tree parser declines the text, Parse reads it again and either succeeds or
        // throws the syntax error.
        if (platform::JsonInput::ParseTree(text, *parser, root)) return TableDocument(std::move(parser));
        return TableDocument(platform::JsonInput::Parse(text));
    } catch (const platform::JsonSyntaxError& e) {
        throw TableLoadError(std::string(file) + ".json: " + e.what());
    }
}

}  // namespace game
