/*
 * Runs the tower from a challenge to the next floor, and keeps the runes picked on the way. A
 * challenge writes its floor and wave into the player's record and asks the map for the battle;
 * ActiveAbyssUnitCount and UpdateAbyssRecord later move that record on, and ChallengeNextCount
 * starts whatever it then points to. Rune offers, picks and undos work on the same record, and the
 * battle reads its skills and passives from there. The armed flags, the health snapshots and the
 * last challenged rows live only in this object. ExistingRecord may give null and must be tested,
 * whereas Record creates what is missing.
 */
#include "progression/abyss/AbyssController.h"

#include <algorithm>
#include <string>

#include "battle/actor/ActorController.h"
#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/gauge/AttachmentData.h"
#include "combat/passive/PassiveSkillManager.h"
#include "combat/records/ShieldVo.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/core/Port.h"
#include "framework/utils/RandomUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/StoreCommit.h"
#include "progression/ports/Notices.h"
#include "progression/ports/StageScreens.h"

namespace game {
namespace {

// Dereferences the table pointer without a test, so the configuration has to be loaded before any
// call that reaches here.
const Tables& DesignTables() { return *ConfigManager::Instance().tables; }

// Null while no screens are installed; the callers test for that and then simply show nothing.
AbyssScreens* Screens() { return Port<AbyssScreens>::Installed(); }

// Needs a loaded player: the pointer is dereferenced on each call and not cached, so a replaced
// player record is picked up at once.
game::PlayerVo& Player() { return *PlayerManager::Instance().PlayerVo; }

// The record when the player has one.
AbyssVo* ExistingRecord() { return Player().AbyssVo.get(); }

// The record, made with its constructor when the player has none yet.
AbyssVo& Record() {
    // Bound by reference so that the new record is stored in the player and not in a local copy.
    auto& record = Player().AbyssVo;
    if (!record) record = std::make_shared<AbyssVo>();
    return *record;
}

// The key is the floor id together with the wave's number within that floor, counted from 1, not
// the wave row's own Id.
RowPtr<AbyssUnit> WaveRow(int floor, int count) { return DesignTables().TbAbyssUnit().Get(floor, count); }

// A rune's level and the maximum of its design row; a rune of another kind has neither.
int RuneLevel(const RuneVo& rune) {
    if (rune.IsSkillRune() && rune.skillVo) return rune.skillVo->Lv();
    if (rune.IsPassiveRune() && rune.passiveVo) return rune.passiveVo->Lv();
    return 0;
}

// Both this and RuneLevel give 0 for a rune without its skill or passive, so a comparison of level
// below maximum fails for it.
int RuneLvMax(const RuneVo& rune) {
    if (rune.IsSkillRune() && rune.skillVo) return rune.skillVo->SkillConfig()->LvMax;
    if (rune.IsPassiveRune() && rune.passiveVo) return rune.passiveVo->PassiveSkillConfig()->LvMax;
    return 0;
}

// Sets the level without clamping it. The callers keep the range: UpgradeRune goes up only below
// the maximum, and FallbackRune goes down only from above 1.
void SetRuneLevel(RuneVo& rune, int lv) {
    if (rune.IsSkillRune() && rune.skillVo) rune.skillVo->SetLv(lv);
    else if (rune.IsPassiveRune() && rune.passiveVo) rune.passiveVo->SetLv(lv);
}

// A true result guarantees that the pointer matching the rune's kind is set, which is what lets
// SelectRune dereference skillVo or passiveVo directly.
bool IsRune(const std::shared_ptr<RuneVo>& rune) {
    return rune && ((rune->IsSkillRune() && rune->skillVo) || (rune->IsPassiveRune() && rune->passiveVo));
}

// The owned list of the rune's kind: passive runes for every kind but 0.
RuneList& OwnedListOf(AbyssVo& record, const RuneVo& rune) {
    return rune.IsSkillRune() ? record.SkillRuneVos : record.PassiveRuneVos;
}

// Compares pointers, not ids: only the very object held in the list is removed, and another rune
// with the same skill id stays.
void Erase(RuneList& runes, const std::shared_ptr<RuneVo>& rune) { std::erase(runes, rune); }

// Searches one kind's list and returns the shared rune itself, so a level set through the result
// changes the owned rune. A missing record counts as owning nothing, and null entries are skipped
// before the match runs.
template <typename Matches>
std::shared_ptr<RuneVo> FindRune(const AbyssVo* record, bool skillRunes, Matches matches) {
    if (!record) return nullptr;
    const RuneList& runes = skillRunes ? record->SkillRuneVos : record->PassiveRuneVos;
    const auto it = std::ranges::find_if(runes, [&](const auto& rune) { return rune && matches(*rune); });
    return it == runes.end() ? nullptr : *it;
}

// Walks a shuffled pool while the offers hold fewer than `until`: a row not owned is offered at
// level 1, an owned one a level up unless it is at its maximum.
template <typename Row, typename Owned, typename Make>
void OfferFrom(const RowList<Row>& pool, size_t until, RuneList& offers, Owned owned, Make make) {
    for (const auto& row : pool) {
        // The bound is on the whole offer list, not on what this pool adds, so a second call with
        // a higher bound only fills the gap.
        if (offers.size() >= until) return;
        int lv = 1;
        // The callback overwrites lv with the owned level. With a maximum of 5, an owned level 4
        // is offered as 5, while an owned level 5 is passed over and the next row is tried.
        if (owned(*row, lv)) {
            if (lv >= row->LvMax) continue;
            ++lv;
        }
        offers.push_back(make(row->Id, lv));
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Floors and waves

void AbyssController::Challenge(const RowPtr<Abyss>& abyss0, const RowPtr<AbyssUnit>& abyssUnit0) {
    // Both rows are dereferenced below and in RequestWave, which has no test of its own.
    if (!abyss0 || !abyssUnit0) return;
    abyss = abyss0;
    abyssUnit = abyssUnit0;
    // The event joins the floor id and the wave row's Id, whereas the record below stores the
    // wave's Count, its number within the floor.
    SendEvent("AbyssChallenge", std::to_string(abyss0->Id) + "_" + std::to_string(abyssUnit0->Id));
    PlayerManager::Instance().CombatMode = CombatMode::Roguelike;
    // The position is written before the battle is requested, so ChallengeNextCount can later
    // start the same wave from the record alone.
    AbyssVo& record = Record();
    record.CurrentCombatAbyssId = abyss0->Id;
    record.CurrentCombatAbyssUnitCount = abyssUnit0->Count;
    RequestWave(abyss0, abyssUnit0);
}

// The abyss takes no power; the battle music goes through the stage screens' port, as for a
// stage battle.
void AbyssController::RequestWave(const RowPtr<Abyss>& floor, const RowPtr<AbyssUnit>& wave) {
    // Copied out as a number because the scene callback may run after this call has returned, when
    // the wave reference may no longer be valid.
    const int combatId = wave->CombatId;
    // Waves of a floor share its scene, so from the second wave on the battle is normally
    // requested directly, without a scene change.
    if (PlayerManager::Instance().CurrentScene == floor->Scene) {
        map_.RequestCombat(combatId).Forget();
        return;
    }
    map_.Go2Scene(floor->Scene, CombatMode::Roguelike, [this, combatId] {
           if (StageScreens* music = Port<StageScreens>::Installed()) music->PlayBGM("CombatLoop", true, 0.5f);
           map_.RequestCombat(combatId).Forget();
       }).Forget();
}

namespace {

// A record that has not reached a floor yet counts as floor 1: a stored 0 gives 1, a stored 7
// stays 7.
int RecordedFloor(const AbyssVo& record) { return std::max(record.CurrentCombatAbyssId, 1); }

}  // namespace

// The checks run in a fixed order and the first failure is reported: a closed floor is named even
// when the ticket is missing too. Nothing is spent here, but a missing record is created.
AbyssRefusal AbyssController::CanChallengeAbyssFloor(bool ticketed) const {
    const int floorId = RecordedFloor(Record());
    if (!DesignTables().TbAbyss().GetOrDefault(floorId)) return AbyssRefusal::FloorClosed;
    if (ticketed && !CheckAbyssTicket()) return AbyssRefusal::TicketShort;
    if (!WaveRow(floorId, 1)) return AbyssRefusal::NoWave;
    return AbyssRefusal::None;
}

// Always starts at wave 1 of the recorded floor, even if the record stands at a later wave. All
// refusals come before the first side effect, so a refused challenge leaves flags and tickets as
// they were and never runs the callback.
AbyssRefusal AbyssController::ChallengeAbyssFloor(bool ticketed, const std::function<void()>& beforeChallenge) {
    if (AbyssRefusal refusal = CanChallengeAbyssFloor(ticketed); refusal != AbyssRefusal::None) return refusal;
    const int floorId = RecordedFloor(Record());
    GAME_LOG("abyssId: " + std::to_string(floorId) + " abyssUnitCount: " + std::to_string(1));
    if (beforeChallenge) beforeChallenge();
    // Armed for free challenges as well; the shield bonus below goes only with a ticket.
    UpdateWillSelectRune(true);
    if (ticketed) {
        UpdateStartupShieldAmplify(true);
        MinsAbyssTicket();
    }
    Challenge(DesignTables().TbAbyss().GetOrDefault(floorId), WaveRow(floorId, 1));
    return AbyssRefusal::None;
}

// The texts are shown to the player as they stand. The switch has no default, so a compiler can
// warn when a new refusal gets no text; the return after it covers values outside the enum.
const char* AbyssController::RefusalText(AbyssRefusal refusal) {
    switch (refusal) {
        case AbyssRefusal::None: return "";
        case AbyssRefusal::FloorClosed: return "天渊层数暂未开放";
        case AbyssRefusal::TicketShort: return "天渊挑战券不足~";
        case AbyssRefusal::NoWave: return "天渊节点不存在";
    }
    return "";
}

// Takes floor and wave exactly as recorded, without raising the floor to 1 as ChallengeAbyssFloor
// does. If either row is missing, it logs a warning and starts nothing.
void AbyssController::ChallengeNextCount() {
    const AbyssVo& record = Record();
    const auto floor = DesignTables().TbAbyss().GetOrDefault(record.CurrentCombatAbyssId);
    const auto wave = WaveRow(record.CurrentCombatAbyssId, record.CurrentCombatAbyssUnitCount);
    if (!floor || !wave) {
        platform::LogWarning("ChallengeNextCount: no abyss floor " + std::to_string(record.CurrentCombatAbyssId) +
                             " wave " + std::to_string(record.CurrentCombatAbyssUnitCount));
        return;
    }
    Challenge(floor, wave);
}

// Does not advance the floor itself: the record must already point to the new one, as
// UpdateAbyssRecord leaves it. The flags are set first because ChallengeNextCount may request the
// battle at once.
void AbyssController::ChallengeNextAbyss() {
    willStartupShieldAmplify = true;
    willSelectRune = true;
    MinsAbyssTicket();
    ChallengeNextCount();
}

// Looks one wave past the recorded one. On a floor with a UnitCount of 5, recorded wave 4 gives
// true because 5 >= 5, and recorded wave 5 gives false. Without a challenged floor or a record
// there is no next wave.
bool AbyssController::CheckNextCount() const {
    const AbyssVo* record = ExistingRecord();
    if (!abyss || !record) return false;
    const auto next = WaveRow(record->CurrentCombatAbyssId, record->CurrentCombatAbyssUnitCount + 1);
    return next && abyss->UnitCount >= next->Count;
}

// Unlike CheckNextCount, this tests the recorded position itself, not the one after it. Once
// UpdateAbyssRecord has moved the record to wave 1 of the next floor, it tells whether that floor
// exists in the tables.
bool AbyssController::CheckNextAbyss() const {
    const AbyssVo* record = ExistingRecord();
    if (!record) return false;
    const auto floor = DesignTables().TbAbyss().GetOrDefault(record->CurrentCombatAbyssId);
    const auto wave = WaveRow(record->CurrentCombatAbyssId, record->CurrentCombatAbyssUnitCount);
    return floor && wave && floor->UnitCount >= wave->Count;
}

// The wave bar is given the waves won on this floor (the figure a battle's start gives it too).
void AbyssController::ActiveAbyssUnitCount(bool animation) {
    AbyssVo& record = Record();
    ++record.CurrentPassAbyssUnitCount;
    ++record.CurrentCombatAbyssUnitCount;
    // One less than the new wave number equals the waves already won: going from wave 2 to wave 3
    // hands 2 to the bar.
    combat_.UpdateAbyssUnitCount(record.CurrentCombatAbyssUnitCount - 1, animation);
}

// Closes the challenged floor and moves the record to wave 1 of the next. It relies on abyss still
// holding the cleared floor, and each call advances one floor and pays stones again, so it belongs
// once to each cleared floor.
void AbyssController::UpdateAbyssRecord() {
    if (!abyss) return;
    AbyssVo& record = Record();
    // Only a floor above the best one counts as a new best and sends the event; clearing a lower
    // floor again still advances the record and pays.
    if (record.CurrentPassAbyssId < abyss->Id) {
        record.CurrentPassAbyssId = abyss->Id;
        record.CurrentPassAbyssUnitCount = 0;
        SendEvent("AbyssPassRecord", std::to_string(abyss->Id));
    }
    ++record.CurrentCombatAbyssId;
    record.CurrentCombatAbyssUnitCount = 1;
    // Forgetting the provisional pick makes it permanent: from here FallbackRune has nothing left
    // to undo.
    record.CurrentSelectRuneVo.reset();
    // The pay grows with the floor: floor 3 gives three times the base amount.
    Player().AddAbyssStone(abyss->Id * Consts::AbyssStoneBasePerFloor);
}

// A stack that is in the bag with a count of 0 is no ticket.
bool AbyssController::CheckAbyssTicket() const {
    const auto ticket = GetController<EquipController>()->GetPropVoInBag(Consts::AbyssTicketPropId);
    return ticket && ticket->count > 0;
}

// Takes one from the stack, and does nothing when the bag holds no ticket entry.
void AbyssController::MinsAbyssTicket() {
    auto equip = GetController<EquipController>();
    if (auto ticket = equip->GetPropVoInBag(Consts::AbyssTicketPropId)) equip->MinsPropVoCount(ticket, 1);
}

// Saves right after the reset. Without a record there is nothing to reset, so neither a save nor
// an event follows.
void AbyssController::ResetAbyssFloor() {
    AbyssVo* record = ExistingRecord();
    if (!record) return;
    record->ResetFloor();
    PlayerManager::Instance().SavePlayerVo(true);
    SendEvent("ADAbyssReset", std::to_string(record->CurrentPassAbyssId));
}

// Reads the recorded floor, which can differ from GetChallengedAbyss: after floor 4 is cleared and
// the record moved on, this gives floor 5 while the other still gives 4.
RowPtr<Abyss> AbyssController::GetCurrentChallengeAbyss() const {
    const AbyssVo* record = ExistingRecord();
    return record ? DesignTables().TbAbyss().GetOrDefault(record->CurrentCombatAbyssId) : nullptr;
}

// Replaces any earlier snapshot. The shield record is shared with the hero, so its points and
// gauge units are copied as plain numbers beside it.
void AbyssController::SnapshootHealths(const CombatUnitVoList& heroList) {
    healthSnapshoots.clear();
    for (const auto& hero : heroList) {
        AbyssCountHealthSnapshoot snapshot{hero->Id, hero->Health, hero->ShieldVo};
        if (const auto& shield = hero->ShieldVo) {
            snapshot.CurrentShield = shield->CurrentShield;
            snapshot.CurrentShieldUnits = shield->Amount();
        }
        healthSnapshoots.push_back(std::move(snapshot));
    }
}

// Matches heroes by Id, so the order of the list does not matter and a hero without a snapshot
// keeps its values. A snapshot taken without a shield leaves the hero's present shield alone.
void AbyssController::RestoreHealths(const CombatUnitVoList& heroList) {
    for (const auto& snapshot : healthSnapshoots) {
        for (const auto& hero : heroList) {
            if (hero->Id != snapshot.Id) continue;
            hero->Health = snapshot.Health;
            if (!snapshot.ShieldVo) continue;
            hero->ShieldVo = snapshot.ShieldVo;
            // The numbers are written back into the shared shield record, overwriting whatever it
            // was refilled to since the snapshot.
            hero->ShieldVo->CurrentShield = snapshot.CurrentShield;
            if (const auto& gauge = hero->ShieldVo->AttachmentData) gauge->currentAttachUnit = snapshot.CurrentShieldUnits;
        }
    }
    // Used once: a second restore without a new snapshot changes nothing.
    healthSnapshoots.clear();
}

// ---------------------------------------------------------------------------------------------
// Runes

void AbyssController::BuildSelectablePools() {
    if (poolsBuilt_) return;
    poolsBuilt_ = true;
    for (const auto& row : DesignTables().TbSkill().DataList())
        if (row->Type == SelectSkillType) selectableSkills_.push_back(row);
    for (const auto& row : DesignTables().TbPassiveSkill().DataList())
        if (row->Type == SelectPassiveSkillType) selectablePassiveSkills_.push_back(row);
}

RuneList AbyssController::GetSelectRandomRuneVos() {
    BuildSelectablePools();
    RandomUtils::Shuffle(selectableSkills_);
    RandomUtils::Shuffle(selectablePassiveSkills_);
    const AbyssVo* record = ExistingRecord();
    const bool ownsSkillRune = record && !record->SkillRuneVos.empty();
    // The upper bound of the draw is exclusive, giving 0, 1 or 2 skill runes; without an owned
    // skill rune the count is fixed at 1.
    const auto wanted = static_cast<size_t>(ownsSkillRune ? platform::Random::Range(0, 3) : 1);
    RuneList offers;
    OfferFrom(selectableSkills_, wanted, offers,
              [this](const Skill& row, int& lv) { return CheckOwnRunesContains(row, lv); }, MakeSkillRune);
    // The bound is the total: with a count of 3 and two skill offers, one passive is added. It
    // also makes up for a skill pool that ran short, and if both pools run out the list is simply
    // shorter.
    OfferFrom(selectablePassiveSkills_, static_cast<size_t>(willSelectRuneCount), offers,
              [this](const PassiveSkill& row, int& lv) { return CheckOwnRunesContains(row, lv); }, MakePassiveRune);
    // Mixes the kinds, since the skill runes would otherwise always stand first.
    RandomUtils::Shuffle(offers);
    return offers;
}

// An owned twin is looked for before the limit is tested, so a full list still accepts upgrades.
// The pick is remembered in CurrentSelectRuneVo so that FallbackRune can undo it; an invalid rune
// clears that memory.
bool AbyssController::SelectRune(const std::shared_ptr<RuneVo>& runeVo) {
    AbyssVo& record = Record();
    if (!IsRune(runeVo)) {
        record.CurrentSelectRuneVo.reset();
        return false;
    }
    const bool skill = runeVo->IsSkillRune();
    if (auto owned = skill ? GetOwnRuneVo(*runeVo->skillVo) : GetOwnRuneVo(*runeVo->passiveVo)) {
        // The owned object is raised and remembered, and the offered one is dropped; undoing must
        // work on the object that is in the list.
        UpgradeRune(owned);
        record.CurrentSelectRuneVo = owned;
        return true;
    }
    RuneList& runes = OwnedListOf(record, *runeVo);
    const size_t limit = skill ? Consts::OwnSkillRuneMax : Consts::OwnPassiveRuneMax;
    if (runes.size() >= limit) return false;
    runes.push_back(runeVo);
    record.CurrentSelectRuneVo = runeVo;
    return true;
}

// Does nothing at the maximum level or for an invalid rune, and reports neither.
void AbyssController::UpgradeRune(const std::shared_ptr<RuneVo>& runeVo) {
    if (CheckUpgradeRune(runeVo)) SetRuneLevel(*runeVo, RuneLevel(*runeVo) + 1);
}

bool AbyssController::CheckUpgradeRune(const std::shared_ptr<RuneVo>& runeVo) const {
    return IsRune(runeVo) && RuneLevel(*runeVo) < RuneLvMax(*runeVo);
}

// Removes the rune whatever its level, unlike FallbackRune, which takes one level at a time. An
// opened rune screen is told to redraw its cells.
void AbyssController::RemoveRune(const std::shared_ptr<RuneVo>& runeVo) {
    AbyssVo* record = ExistingRecord();
    if (!record || !runeVo) return;
    Erase(OwnedListOf(*record, *runeVo), runeVo);
    if (abyssShopUI_) abyssShopUI_->RefreshRuneCells();
}

bool AbyssController::CheckFallbackRune() const {
    const AbyssVo* record = ExistingRecord();
    return record && record->CurrentSelectRuneVo;
}

// Clearing the memory after the undo keeps a second call from taking another level off the same
// rune.
void AbyssController::FallbackRune() {
    AbyssVo* record = ExistingRecord();
    if (!record || !record->CurrentSelectRuneVo) return;
    FallbackRune(record->CurrentSelectRuneVo);
    record->CurrentSelectRuneVo.reset();
}

// A pick above level 1 loses the level it gave; a first pick leaves its list.
void AbyssController::FallbackRune(const std::shared_ptr<RuneVo>& runeVo) {
    AbyssVo* record = ExistingRecord();
    if (!record || !IsRune(runeVo)) return;
    // A rune at level 3 goes back to 2 and stays owned; a rune at level 1 was new with this pick
    // and is erased.
    const int lv = RuneLevel(*runeVo);
    if (lv > 1) SetRuneLevel(*runeVo, lv - 1);
    else Erase(OwnedListOf(*record, *runeVo), runeVo);
}

// Compares ids only, so a rune is found at any level.
std::shared_ptr<RuneVo> AbyssController::GetOwnRuneVo(const SkillVo& skillVo) const {
    return FindRune(ExistingRecord(), true,
                    [&](const RuneVo& rune) { return rune.skillVo && rune.skillVo->Id == skillVo.Id; });
}

std::shared_ptr<RuneVo> AbyssController::GetOwnRuneVo(const PassiveVo& passiveVo) const {
    return FindRune(ExistingRecord(), false,
                    [&](const RuneVo& rune) { return rune.passiveVo && rune.passiveVo->Id == passiveVo.Id; });
}

bool AbyssController::CheckOwnRunesContains(const Skill& skill, int& skillLv) const {
    // The temporary serves only as a search key; its second argument plays no part in the match.
    const auto owned = GetOwnRuneVo(SkillVo(skill.Id, 0));
    skillLv = owned ? owned->skillVo->Lv() : 1;
    return owned != nullptr;
}

bool AbyssController::CheckOwnRunesContains(const PassiveSkill& passiveSkill, int& passiveSkillLv) const {
    const auto owned = GetOwnRuneVo(PassiveVo(passiveSkill.Id, 0));
    passiveSkillLv = owned ? owned->passiveVo->Lv() : 1;
    return owned != nullptr;
}

// Returns a copy of the list, so adding or removing there does not touch the record, but the runes
// inside are the shared ones.
RuneList AbyssController::GetOwnSkillRuneVos() const {
    const AbyssVo* record = ExistingRecord();
    return record ? record->SkillRuneVos : RuneList{};
}

RuneList AbyssController::GetOwnPassiveSkillRuneVos() const {
    const AbyssVo* record = ExistingRecord();
    return record ? record->PassiveRuneVos : RuneList{};
}

// Rebuilt on each call into one member list, so a reference kept from an earlier call sees the new
// content. The skills are shared with the runes and carry their current levels.
const std::vector<std::shared_ptr<SkillVo>>& AbyssController::GetCombatSkillVos() {
    skillVos_.clear();
    for (const auto& rune : GetOwnSkillRuneVos())
        if (rune && rune->skillVo) skillVos_.push_back(rune->skillVo);
    return skillVos_;
}

namespace {

// Borrowed from the player's unit and null while there is no player or unit, so look it up for
// each use and do not store it.
PassiveSkillManager* PlayerPassives(battle::CombatController& combat) {
    ActorController* player = combat.GetPlayerCtrl();
    Unit* unit = player ? player->GetUnit() : nullptr;
    return unit ? unit->PassiveSkillManager.get() : nullptr;
}

}  // namespace

// Passes on the id and level each rune has at this moment; a later upgrade of the rune is not
// passed on by itself.
void AbyssController::AddPassiveRunes() {
    PassiveSkillManager* passives = PlayerPassives(combat_);
    if (!passives) return;
    for (const auto& rune : GetOwnPassiveSkillRuneVos())
        if (rune && rune->passiveVo) passives->AddPassiveSkill(rune->passiveVo->Id, rune->passiveVo->Lv());
}

// Looks passives up by the rune's present id and level, so run it before levels change or runes
// are removed. Passives that are not found are skipped.
void AbyssController::CleanupPassiveRunes() {
    PassiveSkillManager* passives = PlayerPassives(combat_);
    if (!passives) return;
    for (const auto& rune : GetOwnPassiveSkillRuneVos())
        if (rune && rune->passiveVo)
            if (auto passive = passives->GetPassiveSkill(rune->passiveVo->Id, rune->passiveVo->Lv()))
                passive->StopTakeEffect();
}

// ---------------------------------------------------------------------------------------------
// Screens

void AbyssController::ShowAbyssShopUI() {
    // The undo comes before the draw, because the offers depend on what is owned and at which
    // level.
    if (CheckFallbackRune()) FallbackRune();
    auto offers = GetSelectRandomRuneVos();
    // Called for its effect: it makes sure the player has a record before the pointer is handed to
    // the screen.
    Record();
    OpenAbyssShopUI(std::move(offers), Player().AbyssVo).Forget();
}

// The parameters are taken by value because the coroutine can outlive its caller. The screen is
// stored only once it has been shown, and RemoveRune and HideAbyssUI reach it through that member.
platform::Task<void> AbyssController::OpenAbyssShopUI(RuneList offers, std::shared_ptr<AbyssVo> record) {
    AbyssScreens* screens = Screens();
    if (!screens) co_return;
    abyssShopUI_ = co_await screens->ShowAbyssShopUI(std::move(offers), std::move(record));
}

void AbyssController::ShowRuneDetailUI(const std::shared_ptr<RuneVo>& runeVo) {
    if (AbyssScreens* screens = Screens()) screens->ShowRuneDetailUI(runeVo);
}

void AbyssController::ShowLegendShopUI() {
    if (AbyssScreens* screens = Screens()) screens->ShowLegendShopUI(DesignTables().TbLegendShop().DataList());
}

// Has nothing to close until OpenAbyssShopUI has stored a screen.
void AbyssController::HideAbyssUI() {
    if (abyssShopUI_) abyssShopUI_->CloseSelf();
}

// ---------------------------------------------------------------------------------------------
// Legend shop

AbyssController::LegendPurchase AbyssController::BuyLegendShopItem(const RowPtr<LegendShop>& item) {
    LegendPurchase purchase;
    if (!item) return purchase;
    if (!Player().CheckAbyssStone(item->Cost)) {
        ShowToast("传奇石不足哦~");
        return purchase;
    }
    if (!Buy(*item, purchase)) return purchase;
    CommitStore();
    purchase.bought = true;
    return purchase;
}

// The stones are taken before the goods go into the bag, so the bag's own store write already
// carries both; the caller's commit covers a stack that grew without a write of its own.
bool AbyssController::Buy(const LegendShop& item, LegendPurchase& purchase) {
    auto equip = GetController<EquipController>();
    if (item.Type == 1) {
        // The free slot is checked before the stones are taken, so a full bag costs nothing; -1
        // means no slot.
        if (equip->AssignPropBagOrder() == -1) {
            ShowToast("道具背包已满~");
            return false;
        }
        const auto prop = DesignTables().TbProp().Get(item.SellId);
        Player().MinusAbyssStone(item.Cost);
        equip->LootProp(prop->Id, item.Count, true);
        SendEvent("AbyssBuy", prop->Name);
        return true;
    }
    if (item.Type == 0) {
        const int order = equip->AssignBagOrder();
        if (order == -1) {
            ShowToast("装备背包已满~");
            return false;
        }
        const auto row = DesignTables().TbEquip().Get(item.SellId);
        // The item is made first and kept in the result, so the caller can still show it whatever
        // LootProcess does with it.
        purchase.equip = equip->WillLootEquip(row, order, Original::Bag);
        Player().MinusAbyssStone(item.Cost);
        equip->LootProcess(purchase.equip, true, order);
        SendEvent("AbyssBuy", row->Name);
        return true;
    }
    // A row of another type sells nothing, takes no stones and shows no toast.
    return false;
}

}  // namespace game
