#pragma once
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testdata {

// A packaged data folder made for one test and removed after it.
class TempDataFolder {
public:
    TempDataFolder() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("assets_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempDataFolder() { std::filesystem::remove_all(root_); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::string Path() const { return root_.string(); }
    std::string Path(std::string_view relative) const { return (root_ / relative).string(); }

    // Writes a file below the folder, making its parent folders.
    void Write(std::string_view relative, std::string_view content) const {
        auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    void MakeFolder(std::string_view relative) const {
        std::filesystem::create_directories(root_ / relative);
    }
    void Remove(std::string_view relative) const { std::filesystem::remove_all(root_ / relative); }

    // The start of a PNG file: signature and the IHDR chunk with the size.
    static std::string Png(uint32_t width, uint32_t height) {
        std::string bytes("\x89PNG\r\n\x1a\n", 8);
        auto put = [&bytes](uint32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<char>(v >> shift & 0xff));
        };
        put(13);
        bytes += "IHDR";
        put(width);
        put(height);
        bytes += std::string("\x08\x06\x00\x00\x00", 5);
        put(0);  // CRC, not checked
        return bytes;
    }

private:
    std::filesystem::path root_;
};

}  // namespace testdata
