/*
 * Passes the rewarded-video agent's requests straight on to the toast, music, analytics and clock
 * services and keeps no state of its own.
 */
#include "shell/sdk/ShellAdServices.h"

#include "framework/time/NetworkTime.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/widgets/Toast.h"

namespace game {

// The class name needs its full qualification, as inside this method plain Toast means the method
// itself.
void ShellAdServices::Toast(const std::string& text) { ::game::Toast::Show(text); }
void ShellAdServices::StopMusic() { AudioManager::Instance().StopBgm(); }
void ShellAdServices::ResumeMusic() { AudioManager::Instance().PlayBGM(); }
void ShellAdServices::Event(const std::string& eventId, const std::string& label) {
    AnalyticsAgent::Event(eventId, label);
}
DateTime ShellAdServices::Now() { return NetworkTime::Instance().GetCurrentTime(); }

std::shared_ptr<AdServices> DefaultAdServices() { return std::make_shared<ShellAdServices>(); }

}  // namespace game
