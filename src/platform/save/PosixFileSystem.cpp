#include "platform/save/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code Checked(int result) {
    return result < 0 ? LastError() : std::error_code{};
}
}  // namespace

FileSystem& FileSystem::Posix() {
    static PosixFileSystem files;
    return files;
}

std::error_code PosixFileSystem::Read(const Path& path, std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    content.clear();
    char buffer[65536];
    std::error_code error;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) error = LastError();
        if (count <= 0) break;
        content.append(buffer, static_cast<size_t>(count));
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

}  // namespace platform
