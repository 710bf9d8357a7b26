#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/save/FileSystem.h"

namespace platform {

// One file whose content is replaced in a single step: a reader finds the old content or the new,
// never a mix and never nothing. The previous good copy is kept as "<name>.bak". A path that is a
// symbolic link stands for the file at the end of its links: that file is read and replaced.
class DurableFile {
public:
    using Path = FileSystem::Path;
    // Tells why a content is unusable; empty when it is good.
    using Check = std::function<std::string(std::string_view content)>;

    explicit DurableFile(Path path, FileSystem& files = FileSystem::Posix());

    const Path& FilePath() const { return path_; }
    Path BackupPath() const;
    Path TempPath() const;

    // Writes the content to the temporary file and syncs it, turns the current file into the
    // backup, renames the temporary file over the current one and syncs the folder. On an error
    // the current file is left as it was (the temporary file is removed) and the error returned.
    std::error_code Write(std::string_view content);

    // The content of the file, or of the backup when the file is absent or fails the check;
    // nothing when neither is usable. A file that fails the check is renamed aside to
    // "<name>.bad-<UTC date and time>", never overwritten, and the error is logged with its name.
    // A file larger than JsonInput::kMaxBytes counts as failing the check.
    std::optional<std::string> Read(const Check& check);
    // Why the last Read found nothing usable although the file or its backup was there (each
    // failing copy named with its reason), or although neither was there but damaged copies set
    // aside by an earlier Read were; empty after a good read or on a fresh install.
    const std::string& ReadError() const { return readError_; }
    // The owner gives up what could not be read (the player said so): the read error is dropped,
    // so the next Write makes a new file. The set-aside copies stay.
    void StartAnew();

private:
    Path Target() const;
    std::error_code WriteTemp(std::string_view content);
    std::error_code KeepBackup(const Path& target);
    // The content of one candidate when it passes the check; a failing one is set aside.
    std::optional<std::string> ReadCandidate(const Path& candidate, const Check& check);
    // The content when `why` is empty; else the candidate is noted and set aside.
    std::optional<std::string> Damaged(const Path& candidate, std::string& content, const std::string& why);
    void NoteSetAsideCopies(const Path& target);
    void SetAside(const Path& candidate, const std::string& why);
    void NoteReadError(const std::string& what);

    Path path_;
    FileSystem& files_;
    // False while the current file is one that failed its check and could not be set aside: it
    // must not replace the good backup.
    bool currentTrusted_ = true;
    std::string readError_;
};

}  // namespace platform
