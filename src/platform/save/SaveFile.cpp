/*
 * Keeps the keys of a save file in two places: values already built or saved in data_, and values
 * still lying in the parsed simdjson tree. Opening hands Take to DurableFile as its check, so
 * checking a text also loads it. Find moves a key from the tree to data_ and Save drops the tree's
 * value, so a key stands in one place at a time; Flush builds the rest, then encodes and writes.
 */
#include "platform/save/SaveFile.h"

#include <simdjson.h>

#include <map>

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFileFormat.h"

namespace platform {

struct SaveFile::Tree {
    // The elements in `values` point into the parser's memory, so the two must live and go
    // together.
    simdjson::dom::parser parser;
    // A repeated key keeps its last value, as the parsers do.
    std::map<std::string, simdjson::dom::element, std::less<>> values;
};

SaveFile::SaveFile(FileSystem::Path path, FileSystem& files) : file_(std::move(path), files) {
    // The check decodes the text; the keys of the text that passes are kept.
    file_.Read([this](std::string_view text) { return Take(text); });
}

// Defined here because the unique_ptr needs the complete Tree to delete it.
SaveFile::~SaveFile() = default;

// The fields change only once a text has passed, so a failing file leaves nothing behind when the
// backup's text is tried next.
std::string SaveFile::Take(std::string_view text) {
    std::string error;
    const std::string_view body = SaveFileFormat::Data(text, error);
    if (!error.empty()) return error;
    auto tree = std::make_unique<Tree>();
    simdjson::dom::element root;
    simdjson::dom::object members;
    if (JsonInput::ParseTree(body, tree->parser, root) && root.get_object().get(members) == simdjson::SUCCESS) {
        for (auto [key, value] : members) tree->values.insert_or_assign(std::string(key), value);
        if (!tree->values.empty()) tree_ = std::move(tree);
        return "";
    }
    // What only the reference parser reads as meant, or why the data is no good.
    SaveFileFormat::Decoded decoded = SaveFileFormat::DecodeData(body);
    if (decoded.error.empty()) data_ = std::move(decoded.data);
    return decoded.error;
}

bool SaveFile::HasKey(std::string_view key) const {
    return data_.contains(key) || (tree_ && tree_->values.contains(key));
}

const nlohmann::json* SaveFile::Find(std::string_view key) const {
    if (const auto it = data_.find(key); it != data_.end()) return &*it;
    if (!tree_) return nullptr;
    const auto unbuilt = tree_->values.find(key);
    if (unbuilt == tree_->values.end()) return nullptr;
    // Built before Forget, which may free the whole tree; `unbuilt` must not be used after that
    // call.
    nlohmann::json& built = data_[unbuilt->first] = JsonInput::Build(unbuilt->second);
    Forget(key);
    return &built;
}

const simdjson::dom::element* SaveFile::FindTree(std::string_view key) const {
    if (!tree_) return nullptr;
    const auto unbuilt = tree_->values.find(key);
    return unbuilt == tree_->values.end() ? nullptr : &unbuilt->second;
}

void SaveFile::BuildAll() const {
    if (!tree_) return;
    for (const auto& [key, value] : tree_->values) data_[key] = JsonInput::Build(value);
    tree_.reset();
}

void SaveFile::Forget(std::string_view key) const {
    if (!tree_) return;
    const auto unbuilt = tree_->values.find(key);
    if (unbuilt == tree_->values.end()) return;
    tree_->values.erase(unbuilt);
    // The parsed text goes once nothing is left to build from it.
    if (tree_->values.empty()) tree_.reset();
}

void SaveFile::Save(std::string_view key, nlohmann::json value) {
    // Without this, BuildAll would later put the file's old value over the saved one.
    Forget(key);
    data_[std::string(key)] = std::move(value);
}

bool SaveFile::Flush() {
    if (!ReadError().empty()) {
        GAME_LOG_ERROR("Save file " + FilePath().string() + " is not written: it could not be read (" + ReadError() +
                       ")");
        writeError_ = std::make_error_code(std::errc::operation_not_permitted);
        return false;
    }
    // Keys not asked for since opening would be missing from the written file without this.
    BuildAll();
    writeError_ = file_.Write(SaveFileFormat::Encode(data_));
    if (writeError_)
        GAME_LOG_ERROR("Save file " + FilePath().string() + " could not be written: " + writeError_.message());
    return !writeError_;
}

void SaveFile::StartAnew() {
    data_ = nlohmann::json::object();
    tree_.reset();
    file_.StartAnew();
}

}  // namespace platform
