/*
 * Carries out the file steps of a durable write with system calls and std::filesystem, and reports
 * failures as std::error_code. A write runs through OpenForWrite, Write, Sync and Close on one
 * descriptor, which the caller holds and must close; Read and SyncFolder open and close their own.
 * No state is kept between calls.
 */
#include "platform/save/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {
// More links in one chain than this is taken for a loop, as the system itself does.
constexpr int kMaxLinks = 40;

// Must run before any other call that may change errno, such as a close.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code Checked(int result) {
    return result < 0 ? LastError() : std::error_code{};
}
}  // namespace

FileSystem& FileSystem::Posix() {
    constinit static PosixFileSystem files;  // holds nothing: the system keeps the files
    return files;
}

std::error_code PosixFileSystem::Read(const Path& path, std::string& content, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    content.clear();
    struct stat info {};
    // The size is tested first so that a file over the limit costs no reading; when fstat fails,
    // the loop below still enforces the limit.
    if (::fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return std::make_error_code(std::errc::file_too_large);
    }
    char buffer[65536];
    std::error_code error;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A signal that came before any byte was read is no failure: the read is repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) error = LastError();
        if (count <= 0) break;
        content.append(buffer, static_cast<size_t>(count));
        if (content.size() > maxBytes) {  // grown while read
            error = std::make_error_code(std::errc::file_too_large);
            break;
        }
    }
    ::close(fd);
    return error;
}

bool PosixFileSystem::Exists(const Path& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::error_code PosixFileSystem::CreateFolders(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error;
}

std::error_code PosixFileSystem::OpenForWrite(const Path& path, Handle& handle) {
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return Checked(handle);
}

std::error_code PosixFileSystem::Write(Handle handle, std::string_view bytes) {
    // One call may take fewer bytes than offered: of 10 bytes with 4 taken, the next round offers
    // the other 6.
    while (!bytes.empty()) {
        const ssize_t count = ::write(handle, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastError();
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return {};
}

std::error_code PosixFileSystem::Sync(Handle handle) {
    return Checked(::fsync(handle));
}

std::error_code PosixFileSystem::Close(Handle handle) {
    return Checked(::close(handle));
}

// link fails when `newName` exists already, so a caller must remove the old name first.
std::error_code PosixFileSystem::Link(const Path& existing, const Path& newName) {
    return Checked(::link(existing.c_str(), newName.c_str()));
}

std::error_code PosixFileSystem::Rename(const Path& from, const Path& to) {
    return Checked(::rename(from.c_str(), to.c_str()));
}

std::error_code PosixFileSystem::Remove(const Path& path) {
    if (::unlink(path.c_str()) < 0 && errno != ENOENT) return LastError();
    return {};
}

std::error_code PosixFileSystem::SyncFolder(const Path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    const std::error_code error = Checked(::fsync(fd));
    ::close(fd);
    return error;
}

std::vector<std::string> PosixFileSystem::List(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // When the folder cannot be opened the iterator equals the end, so the loop runs no round and
    // the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

std::error_code PosixFileSystem::ResolveLinks(const Path& path, Path& target) {
    target = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        // A path with nothing there is no link either, so it ends the chain with success.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return {};
        // Forty links are followed; a forty-first gives the error.
        if (links == kMaxLinks) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        const Path next = std::filesystem::read_symlink(target, error);
        if (error) return error;
        // A relative link counts from the folder of the link itself: /a/b pointing to c/d gives
        // /a/c/d.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

}  // namespace platform
