#pragma once
#include <string>

#include "platform/save/FileSystem.h"

namespace savetest {

// The program "killed" inside a file step.
struct Killed {};

// The device's files, with one chosen step of a write stopped: it fails (with the chosen error: a
// full disk, a read-only folder) or the program dies there (a write step dies half-way through its
// bytes). Reads, listings and link lookups are not steps.
// Syncs are counted but not carried out: a killed program loses nothing the system already holds,
// and real syncs would only make the tests slow.
class StepFailingFiles final : public platform::FileSystem {
public:
    enum class Mode { Fail, Kill };

    StepFailingFiles(Mode mode = Mode::Fail, int stopAt = -1, std::errc failure = std::errc::no_space_on_device)
        : mode_(mode), stopAt_(stopAt), failure_(failure) {}

    int Steps() const { return steps_; }
    void StopNothing() {
        stopAt_ = -1;
        failAll_ = false;
    }
    // Every step from now on fails, as on a disk that stays full.
    void FailEveryStep() { failAll_ = true; }

    std::error_code Read(const Path& path, std::string& content, size_t maxBytes) override {
        return Real().Read(path, content, maxBytes);
    }
    std::vector<std::string> List(const Path& folder) override { return Real().List(folder); }
    std::error_code ResolveLinks(const Path& path, Path& target) override { return Real().ResolveLinks(path, target); }
    bool Exists(const Path& path) override { return Real().Exists(path); }
    std::error_code CreateFolders(const Path& path) override {
        return Step([&] { return Real().CreateFolders(path); });
    }
    std::error_code OpenForWrite(const Path& path, Handle& handle) override {
        return Step([&] { return Real().OpenForWrite(path, handle); });
    }
    std::error_code Write(Handle handle, std::string_view bytes) override {
        return Step([&] { return Real().Write(handle, bytes); },
                    [&] { Real().Write(handle, bytes.substr(0, bytes.size() / 2)); });
    }
    std::error_code Sync(Handle) override {
        return Step([] { return std::error_code(); });
    }
    std::error_code Close(Handle handle) override {
        return Step([&] { return Real().Close(handle); });
    }
    std::error_code Link(const Path& existing, const Path& newName) override {
        return Step([&] { return Real().Link(existing, newName); });
    }
    std::error_code Rename(const Path& from, const Path& to) override {
        return Step([&] { return Real().Rename(from, to); });
    }
    std::error_code Remove(const Path& path) override {
        return Step([&] { return Real().Remove(path); });
    }
    std::error_code SyncFolder(const Path&) override {
        return Step([] { return std::error_code(); });
    }

private:
    static FileSystem& Real() { return FileSystem::Posix(); }

    template <typename Run, typename BeforeDeath = void (*)()>
    std::error_code Step(
        Run run, BeforeDeath beforeDeath = [] {}) {
        if (steps_++ != stopAt_ && !failAll_) return run();
        if (mode_ == Mode::Fail) return std::make_error_code(failure_);
        beforeDeath();
        throw Killed{};
    }

    Mode mode_;
    int stopAt_;
    std::errc failure_;
    bool failAll_ = false;
    int steps_ = 0;
};

}  // namespace savetest
