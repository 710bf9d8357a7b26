#include "app/Main.h"

#include "app/App.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace game {

void Main::Awake() {
    // The shipped build logs nothing; the runner's --log option turns the console back on.
    platform::Logger::SetEnabled(platform::Settings::GetBool("LogEnabled", false));
    platform::Application::neverSleep = true;
    platform::Application::targetFrameRate = 60;
    App::Instance().MarkAsPermanent();
}

}  // namespace game
