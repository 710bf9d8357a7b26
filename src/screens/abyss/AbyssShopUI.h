#pragma once
#include <memory>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ports/AbyssScreens.h"
#include "progression/records/AbyssVo.h"
#include "screens/abyss/RuneDetailUI.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// One row of owned runes: its frame, title and cells.
class RunesComps : public Comps<RunesComps> {
public:
    platform::RectTransform* Frame = nullptr;
    platform::Text* Text_Type = nullptr;
    platform::RectTransform* Content = nullptr;

    static const BindingTable<RunesComps>& Table();
};

// One owned-rune cell; its root is the tap target.
class RuneCellComps : public Comps<RuneCellComps> {
public:
    platform::RectTransform* Active = nullptr;
    platform::Image* Icon = nullptr;
    platform::RectTransform* Focus = nullptr;
    std::vector<platform::Image*> Stars;
    platform::SceneObject* Star_Activie0 = nullptr;
    platform::SceneObject* Star_Activie1 = nullptr;
    platform::SceneObject* Star_Activie2 = nullptr;
    platform::SceneObject* Star_Activie3 = nullptr;
    platform::SceneObject* Star_Activie4 = nullptr;
    platform::Text* Text_Lv = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Image* Type = nullptr;
    platform::Image* TypeIcon = nullptr;

    static const BindingTable<RuneCellComps>& Table();
    void Init(platform::SceneObject* root);
    platform::Button* Button() const;
};

class AbyssShopUIComps : public Comps<AbyssShopUIComps> {
public:
    platform::RectTransform* Content = nullptr;
    platform::Button* BtnSelect = nullptr;
    platform::Text* Text_Select = nullptr;
    platform::Button* BtnRefresh = nullptr;
    platform::Button* BtnEnter = nullptr;
    platform::Text* Text_Enter = nullptr;
    platform::RectTransform* SkillRunesRoot = nullptr;
    platform::RectTransform* PassiveRunesRoot = nullptr;
    RunesComps SkillRunes;
    RunesComps PassiveRunes;

    static const BindingTable<AbyssShopUIComps>& Table();
    void Init(platform::SceneObject* root);
};

// The rune pick before an abyss floor's first wave: up to three offers, the run's owned skill and
// passive runes in two rows, a pick that flies its icon into its row and then starts the fight,
// new offers after a rewarded video, or the fight without a pick. An owned rune's cell opens its
// detail. Once an offer is taken (or the fight entered) further taps do nothing until the next
// opening, so the fight starts once.
class AbyssShopUI : public BaseUI, public AbyssShopScreen {
public:
    static inline const ComponentUIAttribute componentUI{"AbyssShopUI", "Abyss", false};
    static constexpr bool ShowEmptyRuneFrame = true;
    static constexpr float RuneSpacing = 60.0f;
    static constexpr float RuneWidth = 134.0f;
    static constexpr float kStartDelay = 0.1f;

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [RuneList offers, shared_ptr<AbyssVo> record]: the owned rows are the record's own lists.
    struct Args {
        RuneList offers;
        std::shared_ptr<AbyssVo> record{};
    };
    void SetData(const Args& args);

    void RefreshRuneCells() override;
    void CloseSelf() override { BaseUI::CloseSelf(); }

    std::unique_ptr<AbyssShopUIComps> comps;
    RuneList willSelectRuneVos;
    std::shared_ptr<AbyssVo> record;
    std::vector<std::unique_ptr<RuneDetailCellComps>> runeDetailCellCompsList;
    std::vector<std::unique_ptr<RuneCellComps>> skillRuneCellCompsList;
    std::vector<std::unique_ptr<RuneCellComps>> passiveRuneCellCompsList;
    RuneDetailCellComps* currentRuneDetailCellComps = nullptr;
    std::shared_ptr<RuneVo> currentRuneVo;
    RuneCellComps* currentRuneCellComps = nullptr;
    // An offer was taken or the fight entered during this opening.
    bool accepted = false;

private:
    void ConfigRuneDetailCells();
    void CleanupRuneDetailCells();
    void FocusRuneDetailCellComps(RuneDetailCellComps* card, const std::shared_ptr<RuneVo>& rune);
    void OnCardClick(RuneDetailCellComps* card, const std::shared_ptr<RuneVo>& rune);
    void ProcessSelectRune();
    void StartCombat();
    void OnRefresh();
    void ConfigRuneCells(RunesComps& row, std::vector<std::unique_ptr<RuneCellComps>>& cells, const RuneList& runes,
                         bool skill);
    void CleanupRuneCells(std::vector<std::unique_ptr<RuneCellComps>>& cells);
    void FillRuneCell(RuneCellComps& cell, const std::shared_ptr<RuneVo>& rune);
    void FocusRuneCellComps(RuneCellComps* cell);
    RuneDetailCellComps& CardAt(size_t index);
    RuneCellComps& CellAt(RunesComps& row, std::vector<std::unique_ptr<RuneCellComps>>& cells, size_t index);

    std::shared_ptr<platform::Template> cardTemplate_;
    std::shared_ptr<platform::Template> cellTemplate_;
    int opening_ = 0;
};

template <>
inline const ComponentUIAttribute* kComponentUI<AbyssShopUI> = &AbyssShopUI::componentUI;

}  // namespace game
