#include "screens/hall/StageScreensPort.h"

#include "framework/core/Injector.h"
#include "framework/core/Port.h"
#include "screens/stage/StageUI.h"
#include "screens/stage/StageUnitUI.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/MainController.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
constexpr int kStageScreenIndex = 2;  // the map's place among the hall's swipe screens

// A stage screen as the controller drives it, found by its class name in the screen manager at
// each call, so a screen still warming up is reached once it exists.
template <typename T>
class ScreenHandle : public StageScreen {
public:
    // A tab is chosen to bring the map into view (the way back from a battle, the go-to buttons),
    // and the hall swipes to it after. A map closed for a battle is shown again here, as the hall
    // shows its pages: the hall's swipe shows nothing when its page in view has not changed.
    void SetTab(int tab) override {
        if constexpr (requires(T& screen) { screen.SetTab(tab); }) {
            auto screen = Screen();
            if (!screen) return;
            if (!screen->isShowing())
                if (auto hall = Port<Injector>::Get().GetInstance<MainController>())
                    hall->ShowScreen(kStageScreenIndex).Forget();
            screen->SetTab(tab);
        }
    }
    int GetSiblingIndex() const override {
        auto screen = Screen();
        return screen && screen->transform() ? screen->transform()->GetSiblingIndex() : 0;
    }
    void SetSiblingIndex(int index) override {
        if (auto screen = Screen(); screen && screen->transform()) screen->transform()->SetSiblingIndex(index);
    }
    void CloseSelf() override {
        if (auto screen = Screen()) screen->CloseSelf();
    }

private:
    static std::shared_ptr<T> Screen() { return UIManager::Instance().Find<T>(); }
};

}  // namespace

// The unit list is built with the map, so that entering a stage shows it at once.
platform::Task<std::shared_ptr<StageScreen>> StageScreensPort::ShowStageUI() {
    co_await UIManager::Instance().WarmUp<StageUnitUI>(false);
    auto screen = co_await UIManager::Instance().Show<StageUI>();
    co_return screen ? std::make_shared<ScreenHandle<StageUI>>() : nullptr;
}

std::shared_ptr<StageScreen> StageScreensPort::ShowStageUnitUI(bool hardMode, const RowPtr<Stage>& stage,
                                                               const RowList<StageUnit>& units) {
    UIManager::Instance().Show<StageUnitUI>({hardMode, stage, units}).Forget();
    return std::make_shared<ScreenHandle<StageUnitUI>>();
}

void StageScreensPort::PlayBGM(const std::string& clipName, bool loop, float volume) {
    AudioManager::Instance().PlayBGM(clipName, loop, volume);
}

}  // namespace game
