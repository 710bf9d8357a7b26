/*
 * Turns analytics calls into log lines. The public methods build a JSON object from the local time
 * and the call's name, add their own fields and pass the text to Append. Start has to run first
 * because it sets file_; calls made before it are dropped.
 */
#include "shell/analytics/AnalyticsSdk.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/time/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace game {
namespace {
nlohmann::json Line(const char* call) {
    return {{"time", DateTime::LocalNow().ToString("yyyy-MM-dd HH:mm:ss")}, {"call", call}};
}
}  // namespace

std::string AnalyticsFileSdk::FilePath() {
    const std::string folder = platform::Settings::Get("PersistentDataPath", platform::Settings::DataFolder());
    return (std::filesystem::path(folder) / "analytics.jsonl").string();
}

void AnalyticsFileSdk::Start(const std::string&, const std::string& channelId) {
    file_ = FilePath();
    auto line = Line("start");
    line["channel"] = channelId;
    Append(line.dump());
}

void AnalyticsFileSdk::Event(const std::string& eventId, const std::optional<std::string>& label) {
    auto line = Line("event");
    line["event"] = eventId;
    // Without a label the key is left out; an empty label is still written.
    if (label) line["label"] = *label;
    Append(line.dump());
}

void AnalyticsFileSdk::PageBegin(const std::string& pageName) {
    auto line = Line("pageBegin");
    line["page"] = pageName;
    Append(line.dump());
}

void AnalyticsFileSdk::PageEnd(const std::string& pageName) {
    auto line = Line("pageEnd");
    line["page"] = pageName;
    Append(line.dump());
}

void AnalyticsFileSdk::Append(const std::string& line) const {
    if (file_.empty()) return;
    std::error_code error;
    // With an error code a failure here does not throw; a file that cannot be opened then shows up
    // in the stream check below.
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), error);
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
    if (!out) GAME_LOG_WARNING("analytics: cannot write " + file_);
}

}  // namespace game
