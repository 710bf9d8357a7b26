#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    static void Write(LogLevel level, std::string_view message);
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
