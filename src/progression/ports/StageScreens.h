#pragma once
#include <memory>
#include <string>

#include "config/tables/RowBase.h"
#include "config/tables/StageRows.h"
#include "platform/async/Task.h"

namespace game {

// The stage map or the stage-unit list as the stage controller drives it.
class StageScreen {
public:
    virtual ~StageScreen() = default;
    // 0 the stage tab, 1 the abyss tab.
    virtual void SetTab(int tab) = 0;
    virtual int GetSiblingIndex() const = 0;
    virtual void SetSiblingIndex(int index) = 0;
    virtual void CloseSelf() = 0;
};

// The stage screens and the music, through Port<StageScreens>; the screens room implements it.
class StageScreens {
public:
    virtual ~StageScreens() = default;
    virtual platform::Task<std::shared_ptr<StageScreen>> ShowStageUI() = 0;
    virtual std::shared_ptr<StageScreen> ShowStageUnitUI(bool hardMode, const RowPtr<Stage>& stage,
                                                         const RowList<StageUnit>& units) = 0;
    virtual void PlayBGM(const std::string& clipName, bool loop, float volume) = 0;
};

}  // namespace game
