#include "screens/hall/StageScreensPort.h"

#include "platform/core/Log.h"
#include "screens/hall/StandInScreens.h"
#include "shell/audio/AudioManager.h"

namespace game {

platform::Task<std::shared_ptr<StageScreen>> StageScreensPort::ShowStageUI() {
    std::shared_ptr<StageScreen> screen = co_await standin::ShowPage<standin::StagePage>("StageUI");
    co_return screen;
}

std::shared_ptr<StageScreen> StageScreensPort::ShowStageUnitUI(bool, const RowPtr<Stage>&, const RowList<StageUnit>&) {
    GAME_LOG("screen not built yet: StageUnitUI");
    return nullptr;
}

void StageScreensPort::PlayBGM(const std::string& clipName, bool loop, float volume) {
    AudioManager::Instance().PlayBGM(clipName, loop, volume);
}

}  // namespace game
