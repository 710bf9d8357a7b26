#include "platform/save/SaveFile.h"

#include "platform/core/Log.h"
#include "platform/save/SaveFileFormat.h"

namespace platform {

SaveFile::SaveFile(FileSystem::Path path, FileSystem& files) : file_(std::move(path), files) {
    // The check decodes the text; the keys of the text that passes are kept.
    file_.Read([this](std::string_view text) {
        SaveFileFormat::Decoded decoded = SaveFileFormat::Decode(text);
        if (decoded.error.empty()) data_ = std::move(decoded.data);
        return decoded.error;
    });
}

bool SaveFile::HasKey(std::string_view key) const {
    return data_.contains(key);
}

const nlohmann::json* SaveFile::Find(std::string_view key) const {
    const auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

void SaveFile::Save(std::string_view key, nlohmann::json value) {
    data_[std::string(key)] = std::move(value);
}

bool SaveFile::Flush() {
    if (!ReadError().empty()) {
        GAME_LOG_ERROR("Save file " + FilePath().string() + " is not written: it could not be read (" + ReadError() +
                       ")");
        writeError_ = std::make_error_code(std::errc::operation_not_permitted);
        return false;
    }
    writeError_ = file_.Write(SaveFileFormat::Encode(data_));
    if (writeError_)
        GAME_LOG_ERROR("Save file " + FilePath().string() + " could not be written: " + writeError_.message());
    return !writeError_;
}

void SaveFile::StartAnew() {
    data_ = nlohmann::json::object();
    file_.StartAnew();
}

}  // namespace platform
