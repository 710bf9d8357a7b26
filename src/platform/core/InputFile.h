#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// A file of outside input could not be read: the message is "<path>: <problem>".
class InputFileError : public std::runtime_error {
public:
    InputFileError(const std::filesystem::path& path, const std::string& problem)
        : std::runtime_error(path.string() + ": " + problem) {}
};

// Reads files of the data folder and the user's folders.
class InputFile {
public:
    // The whole content of a regular file, read in one call. Throws InputFileError when the path
    // is missing, is no regular file (a folder, a device, a pipe: none is opened for reading, so
    // none can block) or cannot be read.
    static std::string Read(const std::filesystem::path& path);
};

}  // namespace platform
