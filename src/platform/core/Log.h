#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Lines whose text is built (numbers turned into text, names joined) go through the macros below,
// which evaluate their text only when the line goes somewhere: the console switch is on or a
// LogCapture listens. With logging off such a line costs one test.
//     GAME_LOG("damage: " + ToText(damage) + " on " + target.Name());
//     GAME_LOG_WARNING("no row for id " + std::to_string(id));
//     GAME_LOG_ERROR(path + ": " + error.what());
// Fixed text may go straight to Log, LogWarning or LogError.
#define GAME_LOG_AT(level, ...)                                                                 \
    do {                                                                                        \
        if (::platform::Logger::IsWanted()) ::platform::Logger::Write((level), (__VA_ARGS__)); \
    } while (false)
#define GAME_LOG(...) GAME_LOG_AT(::platform::LogLevel::Info, __VA_ARGS__)
#define GAME_LOG_WARNING(...) GAME_LOG_AT(::platform::LogLevel::Warning, __VA_ARGS__)
#define GAME_LOG_ERROR(...) GAME_LOG_AT(::platform::LogLevel::Error, __VA_ARGS__)

namespace platform {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// The global console switch: the shipped build turns it off at start-up.
class Logger {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // True when a line written now would be printed or captured.
    static bool IsWanted() {
        return enabled_.load(std::memory_order_relaxed) || captures_.load(std::memory_order_relaxed) > 0;
    }
    static void Write(LogLevel level, std::string_view message);

private:
    friend class LogCapture;
    static inline std::atomic<bool> enabled_{true};
    static inline std::atomic<int> captures_{0};
};

struct LogLine {
    LogLevel level;
    std::string message;
};

// Collects every log line written while it lives, whatever the console switch says.
// Meant for tests; captures nest, the innermost one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend class Logger;
    std::vector<LogLine> lines_;
    LogCapture* previous_;
};

}  // namespace platform
