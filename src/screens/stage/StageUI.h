#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "config/tables/RowBase.h"
#include "config/tables/StageRows.h"
#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/abyss/AbyssTab.h"
#include "screens/stage/GuideCircle.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class StageCellComps;
class StageController;
class StagePage;
class Switch;
class TextTimer;

class StageUIComps : public Comps<StageUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::RectTransform* Stage = nullptr;
    platform::RectTransform* Pages = nullptr;
    platform::Button* PageNext = nullptr;
    platform::Button* PagePrev = nullptr;
    game::Switch* Switch = nullptr;
    platform::Button* btnEnter = nullptr;
    platform::Button* btnSweep = nullptr;
    platform::Text* Text_Sweep = nullptr;
    platform::RectTransform* AbyssUINode = nullptr;
    platform::Button* Tab0 = nullptr;
    platform::Text* tabStage = nullptr;
    platform::RectTransform* Tab_Focus0 = nullptr;
    platform::Button* Tab1 = nullptr;
    platform::Text* tabAbyss = nullptr;
    platform::RectTransform* Tab_Focus1 = nullptr;
    static const BindingTable<StageUIComps>& Table();
};

// The stage map, swipe screen 2 of the home hall: the stage table as pages of eight cells, the
// focused stage, the hard-mode switch, the sweep of a cleared stage, and the tabs. It owns no rule:
// progress and sweeps belong to the stage controller, which it reads and hands every action to.
class StageUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"StageUI", "Stage", false};
    static constexpr int StageCellCountPerPage = 8;
    static constexpr int TabStage = 0;
    static constexpr int TabAbyss = 1;

    StageUI();
    ~StageUI() override;

    platform::Task<void> LoadResources() override;
    void Init() override;
    void SetData();
    void OnHide() override;

    void SetTab(int tabIndex);
    void ShowStageTab() { SetTab(TabStage); }
    void ShowAbyssTab() { SetTab(TabAbyss); }
    void CheckBattleBeGuide();
    void ProcessBattleBeGuide();
    bool IsHardMode() const;

    std::unique_ptr<StageUIComps> comps;
    std::vector<StagePage*> pages;
    int _totalPage = 0;
    int _currentPage = 0;
    StageCellComps* currentStageCellComps = nullptr;
    RowPtr<Stage> currentStage;
    RowList<Stage> stages;
    std::shared_ptr<StageController> stageCtrl;
    game::Switch* hardModeSwitch = nullptr;
    std::unique_ptr<TextTimer> sweepTimer;
    int currentTab = -1;
    platform::Color unactiveColor{0.29f, 0.675f, 0.97f, 1};
    GuideCircle guide;
    // The second tab: the abyss floor panel nested at AbyssUI.
    AbyssTab abyssTab;

private:
    void ProcessPages();
    void AddPage(int page);
    void UpdateTotalPage(int totalPage);
    void Move2Page(int page, bool snap);
    void OnSnapped(platform::Vector2Int position);
    void RefreshPrevNext();
    void RefreshPage(int page);
    void CleanupStageCell(StageCellComps& cell);
    StageCellComps& CellOf(StagePage& page, size_t index);
    bool IsStageLocked(size_t index) const;

    void FocusNearestStage();
    void FocusStageCell(StageCellComps* cell, RowPtr<Stage> stage);
    void CheckHardModeAndSweep();
    bool CheckStagePass(bool hardMode) const;
    void OnHardModeChanged(bool hardMode);

    void OnEnter();
    void Sweep();
    void StartSweep();
    void StopSweep(bool refund);
    void ProcessSweep(StageCellComps& cell, const Stage& stage);
    void OnSweepTick(int cost);
    void OnSweepCompleted();
    void CheckSweepResult();
    void SetSweepText();
    // The cell of the stage with that id, with its row, once its page holds it.
    std::pair<StageCellComps*, RowPtr<Stage>> CellOfStage(int stageId);

    std::shared_ptr<platform::Template> pageTemplate_;
    std::shared_ptr<platform::Template> cellTemplate_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<StageUI> = &StageUI::componentUI;

}  // namespace game
