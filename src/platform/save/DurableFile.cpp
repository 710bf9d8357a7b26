#include "platform/save/DurableFile.h"

#include <ctime>

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
// Large contents are written in pieces of this size.
constexpr size_t kWriteChunk = 64 * 1024;

// "20261227-180341": the UTC date and time of the device clock, for names of set-aside files.
std::string UtcStamp() {
    const std::time_t seconds = static_cast<std::time_t>(DeviceClock::UtcNowMs() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}
}  // namespace

DurableFile::DurableFile(Path path, FileSystem& files) : path_(std::move(path)), files_(files) {}

FileSystem::Path DurableFile::Sibling(std::string_view suffix) const {
    Path sibling = path_;
    sibling += std::string(suffix);
    return sibling;
}

std::error_code DurableFile::Write(std::string_view content) {
    const Path folder = path_.parent_path();
    std::error_code error = files_.CreateFolders(folder);
    if (!error) error = WriteTemp(content);
    if (!error) error = KeepBackup();
    if (!error) error = files_.Rename(TempPath(), path_);
    if (error) {
        files_.Remove(TempPath());
        return error;
    }
    currentTrusted_ = true;
    return files_.SyncFolder(folder);
}

std::error_code DurableFile::WriteTemp(std::string_view content) {
    FileSystem::Handle handle = -1;
    if (std::error_code error = files_.OpenForWrite(TempPath(), handle)) return error;
    std::error_code error;
    for (size_t at = 0; at < content.size() && !error; at += kWriteChunk)
        error = files_.Write(handle, content.substr(at, kWriteChunk));
    if (!error) error = files_.Sync(handle);
    const std::error_code closeError = files_.Close(handle);
    return error ? error : closeError;
}

// The current file gets a second name, which then replaces the backup in one rename: the current
// file itself stays in place until the new content is renamed over it.
std::error_code DurableFile::KeepBackup() {
    if (!currentTrusted_ || !files_.Exists(path_)) return {};
    const Path link = Sibling(".bak.tmp");
    std::error_code error = files_.Remove(link);
    if (!error) error = files_.Link(path_, link);
    if (!error) error = files_.Rename(link, BackupPath());
    return error;
}

std::optional<std::string> DurableFile::Read(const Check& check) {
    readError_.clear();
    if (auto content = ReadCandidate(path_, check)) return content;
    currentTrusted_ = !files_.Exists(path_);
    auto backup = ReadCandidate(BackupPath(), check);
    if (backup) {
        readError_.clear();
        GAME_LOG_WARNING("Save file " + path_.string() + " read from its backup " + BackupPath().string());
    }
    return backup;
}

std::optional<std::string> DurableFile::ReadCandidate(const Path& candidate, const Check& check) {
    std::string content;
    const std::error_code error = files_.Read(candidate, content);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) {
        GAME_LOG_ERROR("Save file " + candidate.string() + " cannot be read: " + error.message());
        NoteReadError(candidate.string() + ": " + error.message());
        return std::nullopt;
    }
    const std::string why = check(content);
    if (why.empty()) return content;
    NoteReadError(candidate.string() + ": " + why);
    SetAside(candidate, why);
    return std::nullopt;
}

void DurableFile::NoteReadError(const std::string& what) {
    readError_ += (readError_.empty() ? "" : "; ") + what;
}

void DurableFile::SetAside(const Path& candidate, const std::string& why) {
    Path aside = candidate;
    aside += ".bad-" + UtcStamp();
    const Path stem = aside;
    for (int n = 2; files_.Exists(aside); ++n) {
        aside = stem;
        aside += "-" + std::to_string(n);
    }
    const std::error_code error = files_.Rename(candidate, aside);
    GAME_LOG_ERROR(
        "Save file " + candidate.string() + " is damaged (" + why + "); " +
        (error ? "it could not be set aside: " + error.message() : "set aside as " + aside.string()));
}

}  // namespace platform
