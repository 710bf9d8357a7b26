/*
 * Writes log lines to the console and to the innermost live capture, one line at a time under a
 * shared mutex. Captures form a stack through `previous_`, so they must end in the reverse order
 * of their creation. The console switch decides only about printing; a capture gets its lines
 * either way.
 */
#include "platform/core/Log.h"

#include <iostream>
#include <mutex>

namespace platform {
namespace {
std::mutex g_mutex;
LogCapture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void Logger::SetEnabled(bool enabled) { enabled_ = enabled; }
bool Logger::IsEnabled() { return enabled_; }

void Logger::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    if (g_capture) g_capture->lines_.push_back({level, std::string(message)});
    // Info goes to standard output, warnings and errors to standard error, so the two can be
    // redirected apart.
    if (enabled_) (level == LogLevel::Info ? std::cout : std::cerr) << Prefix(level) << message << '\n';
}

void Log(std::string_view message) { Logger::Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Logger::Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Logger::Write(LogLevel::Error, message); }

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    previous_ = g_capture;
    g_capture = this;
    // `IsWanted` reads this count without the lock, so the macros build their text for a capture
    // even with the console off.
    ++Logger::captures_;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_capture = previous_;
    --Logger::captures_;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : lines_)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
}

}  // namespace platform
