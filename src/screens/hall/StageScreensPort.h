#pragma once
#include "progression/ports/StageScreens.h"

namespace game {

// The stage screens and the music, for the stage controller.
class StageScreensPort : public StageScreens {
public:
    platform::Task<std::shared_ptr<StageScreen>> ShowStageUI() override;
    std::shared_ptr<StageScreen> ShowStageUnitUI(bool hardMode, const RowPtr<Stage>& stage,
                                                 const RowList<StageUnit>& units) override;
    void PlayBGM(const std::string& clipName, bool loop, float volume) override;
};

}  // namespace game
