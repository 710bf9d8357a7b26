#include "platform/save/DurableFile.h"

#include <ctime>

#include "platform/core/DeviceClock.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
// Large contents are written in pieces of this size.
constexpr size_t kWriteChunk = 64 * 1024;
constexpr std::string_view kAside = ".bad-";

// "20261227-180341": the UTC date and time of the device clock, for names of set-aside files.
std::string UtcStamp() {
    const std::time_t seconds = static_cast<std::time_t>(DeviceClock::UtcNowMs() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

FileSystem::Path WithSuffix(FileSystem::Path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}
}  // namespace

DurableFile::DurableFile(Path path, FileSystem& files) : path_(std::move(path)), files_(files) {}

FileSystem::Path DurableFile::BackupPath() const {
    return WithSuffix(Target(), ".bak");
}

FileSystem::Path DurableFile::TempPath() const {
    return WithSuffix(Target(), ".tmp");
}

// A save file that is a symbolic link is written through: the file at the end of the links is the
// one replaced, its temporary file and backup beside it, so the link stays and its target is new.
FileSystem::Path DurableFile::Target() const {
    Path target;
    return files_.ResolveLinks(path_, target) ? path_ : target;
}

std::error_code DurableFile::Write(std::string_view content) {
    Path target;
    if (std::error_code error = files_.ResolveLinks(path_, target)) return error;
    const Path folder = target.parent_path();
    std::error_code error = files_.CreateFolders(folder);
    if (!error) error = WriteTemp(content);
    if (!error) error = KeepBackup(target);
    if (!error) error = files_.Rename(TempPath(), target);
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
std::error_code DurableFile::KeepBackup(const Path& target) {
    if (!currentTrusted_ || !files_.Exists(target)) return {};
    const Path link = WithSuffix(target, ".bak.tmp");
    std::error_code error = files_.Remove(link);
    if (!error) error = files_.Link(target, link);
    if (!error) error = files_.Rename(link, BackupPath());
    return error;
}

std::optional<std::string> DurableFile::Read(const Check& check) {
    readError_.clear();
    Path target;
    if (const std::error_code error = files_.ResolveLinks(path_, target)) {
        NoteReadError(path_.string() + ": " + error.message());
        return std::nullopt;
    }
    if (auto content = ReadCandidate(target, check)) return content;
    currentTrusted_ = !files_.Exists(target);
    auto backup = ReadCandidate(BackupPath(), check);
    if (backup) {
        readError_.clear();
        GAME_LOG_WARNING("Save file " + path_.string() + " read from its backup " + BackupPath().string());
    } else if (readError_.empty()) {
        NoteSetAsideCopies(target);
    }
    return backup;
}

void DurableFile::StartAnew() {
    if (!readError_.empty())
        GAME_LOG_WARNING("Save file " + path_.string() + " starts anew; the damaged copies stay set aside");
    readError_.clear();
}

std::optional<std::string> DurableFile::ReadCandidate(const Path& candidate, const Check& check) {
    std::string content;
    const std::error_code error = files_.Read(candidate, content, JsonInput::kMaxBytes);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error == std::errc::file_too_large) return Damaged(candidate, content, error.message());
    if (error) {
        GAME_LOG_ERROR("Save file " + candidate.string() + " cannot be read: " + error.message());
        NoteReadError(candidate.string() + ": " + error.message());
        return std::nullopt;
    }
    return Damaged(candidate, content, check(content));
}

std::optional<std::string> DurableFile::Damaged(const Path& candidate, std::string& content, const std::string& why) {
    if (why.empty()) return std::move(content);
    NoteReadError(candidate.string() + ": " + why);
    SetAside(candidate, why);
    return std::nullopt;
}

// Neither the file nor its backup is there, but damaged copies of them were set aside by an
// earlier start: the player is still to say whether the game starts anew.
void DurableFile::NoteSetAsideCopies(const Path& target) {
    const std::string name = target.filename().string();
    std::string found;
    for (const std::string& entry : files_.List(target.parent_path()))
        if (entry.starts_with(name + std::string(kAside)) || entry.starts_with(name + ".bak" + std::string(kAside)))
            found += (found.empty() ? "" : ", ") + entry;
    if (!found.empty()) NoteReadError(target.string() + ": only damaged copies are left (" + found + ")");
}

void DurableFile::NoteReadError(const std::string& what) {
    readError_ += (readError_.empty() ? "" : "; ") + what;
}

void DurableFile::SetAside(const Path& candidate, const std::string& why) {
    const Path stem = WithSuffix(candidate, std::string(kAside) + UtcStamp());
    Path aside = stem;
    for (int n = 2; files_.Exists(aside); ++n) aside = WithSuffix(stem, "-" + std::to_string(n));
    const std::error_code error = files_.Rename(candidate, aside);
    GAME_LOG_ERROR(
        "Save file " + candidate.string() + " is damaged (" + why + "); " +
        (error ? "it could not be set aside: " + error.message() : "set aside as " + aside.string()));
}

}  // namespace platform
