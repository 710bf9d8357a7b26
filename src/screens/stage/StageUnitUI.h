#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/RowBase.h"
#include "config/tables/StageRows.h"
#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/stage/GuideCircle.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class StageController;
struct StageUnitVo;

class StageUnitUIComps : public Comps<StageUnitUIComps> {
public:
    platform::ScrollRect* ScrollView = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Button* Button_Fight = nullptr;
    platform::Button* Button_Back = nullptr;
    platform::Text* HardMode = nullptr;

    static const BindingTable<StageUnitUIComps>& Table();
};

class StageUnitCellComps : public Comps<StageUnitCellComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Stage/StageUnitCell";

    platform::RectTransform* Path_Left = nullptr;
    platform::RectTransform* Path_Right = nullptr;
    platform::RectTransform* Path_Top = nullptr;
    platform::RectTransform* Path_Bottom = nullptr;
    platform::Button* UnitLeft = nullptr;
    platform::Image* IconLeft = nullptr;
    platform::Text* txtLeftBonus = nullptr;
    platform::Button* UnitActive = nullptr;
    platform::Image* Focus = nullptr;
    platform::Image* Boss = nullptr;
    platform::Text* TextUnit = nullptr;
    platform::RectTransform* Star = nullptr;
    platform::Button* UnitRight = nullptr;
    platform::Image* IconRight = nullptr;
    platform::Text* txtRightBonus = nullptr;

    static const BindingTable<StageUnitCellComps>& Table();
};

// The units of one stage as a vertical path in normal or hard mode: which are reachable, the
// unit loot to claim after a clear or sweep, the bonus loot beside a unit, and the fight button
// that hands the focused unit to the stage controller.
class StageUnitUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"StageUnitUI", "Stage", false};

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [hard mode (bool), the stage row, the stage's unit rows]
    struct Args {
        bool hardMode = false;
        RowPtr<Stage> stage{};
        RowList<StageUnit> units{};
    };
    void SetData(const Args& args);

    void ProcessBattleBeGuide();
    void CheckBattleBeGuide();

    std::unique_ptr<StageUnitUIComps> comps;
    RowPtr<Stage> stage;
    RowList<StageUnit> stageUnits;
    bool isHardMode = false;
    std::vector<std::unique_ptr<StageUnitCellComps>> stageUnitCellCompsList;
    StageUnitCellComps* currentStageUnitCellComps = nullptr;
    RowPtr<StageUnit> currentStageUnit;
    std::shared_ptr<StageController> stageCtrl;
    float contentTopPadding = 0;
    float viewportHeight = 0;
    float unitCellHeight = 0;
    GuideCircle guide;

private:
    void AdjustLayoutPos();
    void SwitchHardMode();
    void Config();
    void CleanupStageUnitCells();
    StageUnitCellComps& CellAt(size_t index);
    void ConfigBonusLoot(const StageUnit& unit, platform::Button* button, platform::Image* icon, platform::Text* text);
    void FocusStageUnitCell(size_t index);
    void Scroll2UnitCell(size_t index, bool snapping);
    void OnUnitTap(size_t index);
    void OnBonusTap(const RowPtr<StageUnit>& unit, platform::Button* button, platform::Text* text);
    void OnFight();
    void SetStatsUI();
    // The loot alert over the hall's wallet bar, with `claimed` run once the loot is granted.
    void ShowLoot(int lootId, std::function<void()> claimed);

    bool Reachable(size_t index) const;
    std::shared_ptr<StageUnitVo> UnitVoOf(const StageUnit& unit) const;
    int LootIdOf(const StageUnit& unit) const;
    int BonusLootIdOf(const StageUnit& unit) const;

    std::shared_ptr<platform::Template> cellTemplate_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<StageUnitUI> = &StageUnitUI::componentUI;

}  // namespace game
