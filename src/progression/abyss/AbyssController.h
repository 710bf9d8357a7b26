#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "battle/ports/AbyssBattle.h"
#include "config/Consts.h"
#include "config/tables/PassiveSkillRows.h"
#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "config/tables/SkillRows.h"
#include "config/tables/StageRows.h"
#include "progression/abyss/AbyssCountHealthSnapshoot.h"
#include "progression/equip/EquipVo.h"
#include "progression/ports/AbyssScreens.h"
#include "progression/records/AbyssVo.h"

namespace game {

class MapController;
namespace battle {
class CombatController;
}

// The abyss tower: floors fought as chains of waves without leaving the battle scene, health and
// shields carried from wave to wave, a ticket per floor, legend stones per cleared floor and the
// best floor; the runes of a run (offers, picks, upgrades, removal, the provisional pick of a
// floor undone when the floor is entered again) and their part in abyss battles; the legend shop.
// One per run. The record is the player's AbyssVo; the screens go through Port<AbyssScreens>, the
// battle reaches it through Port<AbyssBattle>.
// What keeps a floor's challenge from starting; None lets it go.
enum class AbyssRefusal { None, FloorClosed, TicketShort, NoWave };

class AbyssController : public AbyssBattle {
public:
    static constexpr int SelectSkillType = 2;
    static constexpr int SelectPassiveSkillType = 2;

    AbyssController(MapController& map, battle::CombatController& combat) : map_(map), combat_(combat) {}

    // Floors and waves ------------------------------------------------------------------------

    // Whether the floor stored in the record (at least floor 1) can be challenged from its first
    // wave; a ticketed challenge needs a ticket.
    AbyssRefusal CanChallengeAbyssFloor(bool ticketed) const;
    // That challenge, when CanChallengeAbyssFloor lets it: `beforeChallenge` runs, the rune pick is
    // armed, a ticketed one arms the shield bonus and spends the ticket, and the battle starts.
    AbyssRefusal ChallengeAbyssFloor(bool ticketed, const std::function<void()>& beforeChallenge);
    // The toast a refusal shows (empty for None).
    static const char* RefusalText(AbyssRefusal refusal);
    // Starts the battle of one wave (switching to the floor's scene first when needed).
    void Challenge(const RowPtr<Abyss>& abyss0, const RowPtr<AbyssUnit>& abyssUnit0);
    // The floor and wave stored in the record.
    void ChallengeNextCount();
    // The floor after a cleared one: rune pick and shield bonus armed, one ticket spent.
    void ChallengeNextAbyss();
    bool CheckNextCount() const override;
    bool CheckNextAbyss() const;
    void ActiveAbyssUnitCount(bool animation) override;
    void UpdateAbyssRecord() override;
    bool CheckAbyssTicket() const;
    void MinsAbyssTicket();
    void ResetAbyssFloor();
    // The floor row stored in the record (none when it does not exist).
    RowPtr<Abyss> GetCurrentChallengeAbyss() const;
    // The floor row of the battle last challenged.
    RowPtr<Abyss> GetChallengedAbyss() const override { return abyss; }
    void SnapshootHealths(const CombatUnitVoList& heroList) override;
    void RestoreHealths(const CombatUnitVoList& heroList) override;

    bool CheckWillSelectRune() const override { return willSelectRune; }
    void UpdateWillSelectRune(bool value) override { willSelectRune = value; }
    bool CheckWillStartupShieldAmplify() const override { return willStartupShieldAmplify; }
    void UpdateStartupShieldAmplify(bool value) override { willStartupShieldAmplify = value; }

    // Runes ---------------------------------------------------------------------------------

    // Up to three new offers: one skill rune while none is owned, else 0 to 2 drawn; passives
    // fill the rest. An owned rune is offered one level up, never past its maximum.
    RuneList GetSelectRandomRuneVos();
    // Takes the offer, or raises the owned twin; false (nothing changed) when the kind is full.
    bool SelectRune(const std::shared_ptr<RuneVo>& runeVo);
    void UpgradeRune(const std::shared_ptr<RuneVo>& runeVo);
    bool CheckUpgradeRune(const std::shared_ptr<RuneVo>& runeVo) const;
    void RemoveRune(const std::shared_ptr<RuneVo>& runeVo);
    bool CheckFallbackRune() const;
    void FallbackRune();
    void FallbackRune(const std::shared_ptr<RuneVo>& runeVo);
    std::shared_ptr<RuneVo> GetOwnRuneVo(const SkillVo& skillVo) const;
    std::shared_ptr<RuneVo> GetOwnRuneVo(const PassiveVo& passiveVo) const;
    // Whether a rune of the row's id is owned; `lv` is its level, or 1 when not owned.
    bool CheckOwnRunesContains(const Skill& skill, int& skillLv) const;
    bool CheckOwnRunesContains(const PassiveSkill& passiveSkill, int& passiveSkillLv) const;
    RuneList GetOwnSkillRuneVos() const;
    RuneList GetOwnPassiveSkillRuneVos() const;
    // The skills of the skill runes, in rune order: the hero's battle skills in the abyss.
    const std::vector<std::shared_ptr<SkillVo>>& GetCombatSkillVos() override;
    void AddPassiveRunes() override;
    void CleanupPassiveRunes();

    // Screens -------------------------------------------------------------------------------

    // Undoes a provisional pick, draws offers and opens the rune pick.
    void ShowAbyssShopUI() override;
    void ShowRuneDetailUI(const std::shared_ptr<RuneVo>& runeVo);
    void ShowLegendShopUI();
    void HideAbyssUI();

    // Legend shop ---------------------------------------------------------------------------

    // What a purchase came to; `equip` is the item of a bought equipment row for the chest popup
    // (also when automatic decomposition turned it into gems), none for props.
    struct LegendPurchase {
        bool bought = false;
        EquipVoPtr equip;
    };
    // Sells one row for legend stones: refused with a toast for too few stones ("传奇石不足哦~")
    // or a full bag. The stones and the goods are written in one store commit.
    LegendPurchase BuyLegendShopItem(const RowPtr<LegendShop>& item);

    // State of the run (not saved).
    RowPtr<Abyss> abyss;
    RowPtr<AbyssUnit> abyssUnit;
    bool willSelectRune = false;
    bool willStartupShieldAmplify = false;
    std::vector<AbyssCountHealthSnapshoot> healthSnapshoots;
    int willSelectRuneCount = Consts::SelectRuneCount;

private:
    void RequestWave(const RowPtr<Abyss>& floor, const RowPtr<AbyssUnit>& wave);
    void BuildSelectablePools();
    platform::Task<void> OpenAbyssShopUI(RuneList offers, std::shared_ptr<AbyssVo> record);
    bool Buy(const LegendShop& item, LegendPurchase& purchase);

    MapController& map_;
    battle::CombatController& combat_;
    RowList<Skill> selectableSkills_;
    RowList<PassiveSkill> selectablePassiveSkills_;
    bool poolsBuilt_ = false;
    std::vector<std::shared_ptr<SkillVo>> skillVos_;
    std::shared_ptr<AbyssShopScreen> abyssShopUI_;
};

}  // namespace game
