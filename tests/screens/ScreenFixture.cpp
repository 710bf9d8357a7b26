#include "screens/ScreenFixture.h"

#include "framework/core/TimerManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/effects/FlyEffectManager.h"

namespace screentest {
namespace {
// Pumps the timer service once a frame, as the application object does.
class TimerPump : public platform::Component {
public:
    void Update() override { game::TimerManager::Instance().Update(); }
};
}  // namespace

void ScreenTest::SetUp() {
    ShellTest::SetUp();
    run_.emplace();
    auto* input = platform::SceneObject::Create("EventSystem");
    input->AddComponent<platform::EventSystem>();
    input->AddComponent<TimerPump>();
    game::FlyEffectManager::ResetInstance();
}

void ScreenTest::TearDown() {
    game::TimerManager::ResetInstance();  // credits and saves still pending belong to this run
    game::FlyEffectManager::ResetInstance();
    run_.reset();
    ShellTest::TearDown();
}

std::vector<platform::ScreenElement> ScreenTest::Seen(const std::string& suffix) {
    return platform::ScreenSnapshot::Find(platform::ScreenSnapshot::Take(), suffix);
}

std::string ScreenTest::TextOf(const std::string& suffix) {
    std::string text;
    for (auto& element : Seen(suffix))
        if (element.kind == "Text") text = element.text;
    return text;
}

void ScreenTest::Tap(const std::string& suffix) {
    auto seen = Seen(suffix);
    ASSERT_FALSE(seen.empty()) << suffix << " is not on screen";
    const platform::UiRect& rect = seen.back().rect;
    platform::EventSystem::Current()->Tap({(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2});
    Step();
}

}  // namespace screentest

namespace screentest {

void ScreenTest::TapBackdrop(const std::string& suffix) {
    auto seen = Seen(suffix);
    ASSERT_FALSE(seen.empty()) << suffix << " is not on screen";
    platform::EventSystem::Current()->Tap({seen.back().rect.xMin + 10, seen.back().rect.yMin + 10});
    Step();
}

}  // namespace screentest
