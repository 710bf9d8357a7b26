#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// The file steps a durable write is made of, one call per step, so that a test can make any one
// of them fail (or stop the program there) and see what is left on disk.
class FileSystem {
public:
    using Path = std::filesystem::path;
    using Handle = int;

    virtual ~FileSystem() = default;

    // The whole file; an absent file gives std::errc::no_such_file_or_directory, one larger than
    // `maxBytes` std::errc::file_too_large (and is not read).
    virtual std::error_code Read(const Path& path, std::string& content, size_t maxBytes) = 0;
    virtual bool Exists(const Path& path) = 0;
    // The folder and every missing folder above it.
    virtual std::error_code CreateFolders(const Path& path) = 0;
    // Creates the file, or empties it when it exists, for writing.
    virtual std::error_code OpenForWrite(const Path& path, Handle& handle) = 0;
    // Writes all the bytes (a short write is continued).
    virtual std::error_code Write(Handle handle, std::string_view bytes) = 0;
    virtual std::error_code Sync(Handle handle) = 0;
    virtual std::error_code Close(Handle handle) = 0;
    // A second name for an existing file.
    virtual std::error_code Link(const Path& existing, const Path& newName) = 0;
    // Replaces `to` when it exists.
    virtual std::error_code Rename(const Path& from, const Path& to) = 0;
    // An absent file counts as removed.
    virtual std::error_code Remove(const Path& path) = 0;
    // Makes the folder's entries (created, renamed files) durable.
    virtual std::error_code SyncFolder(const Path& path) = 0;
    // The names of the folder's entries; none when it cannot be listed.
    virtual std::vector<std::string> List(const Path& folder) = 0;
    // The file a path stands for: the path itself, or the end of the chain of symbolic links it
    // starts (which need not exist yet); an error for a loop of links.
    virtual std::error_code ResolveLinks(const Path& path, Path& target) = 0;

    // The device's own files.
    static FileSystem& Posix();
};

}  // namespace platform
