#pragma once
#include <optional>
#include <string>

namespace game {

// The analytics SDK as the agent calls it.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void Start(const std::string& appKey, const std::string& channelId) = 0;
    virtual void Event(const std::string& eventId, const std::optional<std::string>& label) = 0;
    virtual void PageBegin(const std::string& pageName) = 0;
    virtual void PageEnd(const std::string& pageName) = 0;
};

// The stand-in SDK: every delivered call becomes one JSON line of the file "analytics.jsonl" in
// the writable folder (setting "PersistentDataPath", else the packaged data folder), so a
// maintainer can read what the game reported. The application key is not written.
class AnalyticsFileSdk : public AnalyticsSdk {
public:
    // The file's path, decided when the SDK is started.
    static std::string FilePath();

    void Start(const std::string& appKey, const std::string& channelId) override;
    void Event(const std::string& eventId, const std::optional<std::string>& label) override;
    void PageBegin(const std::string& pageName) override;
    void PageEnd(const std::string& pageName) override;

private:
    void Append(const std::string& line) const;
    std::string file_;
};

}  // namespace game
