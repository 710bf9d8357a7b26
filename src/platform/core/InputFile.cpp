#include "platform/core/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {
// Closes the descriptor when the read ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

std::string SystemError() { return std::strerror(errno); }
}  // namespace

std::string InputFile::Read(const std::filesystem::path& path) {
    // Non-blocking, so that opening a pipe returns at once; the type is checked on the opened
    // file itself, so it cannot change between the check and the read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw InputFileError(path, "no such file");
        throw InputFileError(path, "cannot be opened: " + SystemError());
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) throw InputFileError(path, "cannot be read: " + SystemError());
    if (!S_ISREG(info.st_mode))
        throw InputFileError(path, S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
    // One byte more than the size, so the end of the file is seen without growing the buffer.
    std::string content(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t filled = 0;
    while (true) {
        if (filled == content.size()) content.resize(content.size() * 2);  // the file grew
        ssize_t got = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw InputFileError(path, "cannot be read: " + SystemError());
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    content.resize(filled);
    return content;
}

}  // namespace platform
