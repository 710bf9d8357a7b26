/*
 * Declares the FileSystem that works on the device's real files; it has no fields, so one object
 * can serve all callers, and a write is tied together by the handle that OpenForWrite gives and
 * Write, Sync and Close take.
 */
#pragma once
#include "platform/save/FileSystem.h"

namespace platform {

// FileSystem over the POSIX calls of the device.
class PosixFileSystem final : public FileSystem {
public:
    // After an error in mid-read, `content` may hold the part read so far.
    std::error_code Read(const Path& path, std::string& content, size_t maxBytes) override;
    bool Exists(const Path& path) override;
    std::error_code CreateFolders(const Path& path) override;
    std::error_code OpenForWrite(const Path& path, Handle& handle) override;
    std::error_code Write(Handle handle, std::string_view bytes) override;
    std::error_code Sync(Handle handle) override;
    std::error_code Close(Handle handle) override;
    std::error_code Link(const Path& existing, const Path& newName) override;
    std::error_code Rename(const Path& from, const Path& to) override;
    std::error_code Remove(const Path& path) override;
    std::error_code SyncFolder(const Path& path) override;
    std::vector<std::string> List(const Path& folder) override;
    std::error_code ResolveLinks(const Path& path, Path& target) override;
};

}  // namespace platform
