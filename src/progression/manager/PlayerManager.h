#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/attr/AvatarBaseVo.h"
#include "config/enums/GameEnums.h"
#include "config/tables/RowBase.h"
#include "config/tables/StageRows.h"
#include "framework/core/Singleton.h"
#include "progression/equip/EquipVo.h"
#include "progression/player/PlayerVo.h"

namespace game {

class CombatUnitVo;

// Owns the player record for the run: loads it or makes a new player, stamps login and logout,
// saves it, keeps the hero team (the hero's combat record built from the hero tables and the worn
// equipment), records stage results and holds the battle context other subsystems set.
class PlayerManager : public Singleton<PlayerManager> {
public:
    int ID = 1;
    std::shared_ptr<game::PlayerVo> PlayerVo;
    std::vector<std::shared_ptr<CombatUnitVo>> Members;
    std::vector<std::shared_ptr<AvatarBaseVo>> avatarEquipAttrList;
    RowPtr<Stage> CurrentStage;
    RowPtr<StageUnit> CurrentStageUnit;
    bool CurrentHardMode = false;
    std::string CurrentScene = "MainScene";
    game::CombatMode CombatMode = game::CombatMode::None;

    bool IsInMainScene() const { return CurrentScene == "MainScene"; }

    // Record and persistence. Config reads the stored player (a new one when there is none); a
    // stored record that cannot be read at all throws UnreadableSave unless the player chose to
    // start anew.
    void Config();
    // Saves the record; with the store commit every loaded item list goes with it in one write.
    void SavePlayerVo(bool sync);
    // Puts the record (with the worn records that could not be rebuilt) under its key, no flush.
    void WritePlayerVo();
    void Login();
    void Logout();
    void PickDailyBonusToday();
    void CleanupCombatSkills();

    // Team and attributes.
    void AddMember(int id, int lv, int seat, bool isPlayer);
    std::shared_ptr<CombatUnitVo> GetMember(int id) const;
    std::shared_ptr<CombatUnitVo> GetPlayer() const { return GetMember(ID); }
    void ConfigCombatUnitVo(RoleVo& roleVo);
    void UpdateCombatUnitVo(RoleVo& roleVo);
    void RefreshMemberEquipAttr(CombatUnitVo& unit, const EquipList& dressEquips);
    void RefreshPlayerEquipAttr(const EquipList& dressEquips);
    std::shared_ptr<AvatarBaseVo> GetMemberEquipAttr(int id) const;
    std::shared_ptr<AvatarBaseVo> GetPlayerEquipAttr() const { return GetMemberEquipAttr(ID); }
    void AddMemberEquipAttr(std::shared_ptr<AvatarBaseVo> block) {
        avatarEquipAttrList.push_back(std::move(block));
    }

    // Stage results.
    std::shared_ptr<StageVo> GetStageVo(int stageId) const;
    std::shared_ptr<StageUnitVo> GetStageUnitVo(bool hardMode, int stageId, int stageUnitId) const;
    void RecordCurrentStageUnit(bool hardMode, int star);
    void RecordCurrentStageUnit(bool hardMode, bool lootPicked);
    std::shared_ptr<StageUnitVo> RecordStageUnit(bool hardMode, int stageId, int stageUnitId, int star);
    std::shared_ptr<StageUnitVo> RecordStageUnit(bool hardMode, int stageId, int stageUnitId,
                                                 bool lootPicked);
    std::shared_ptr<StageUnitVo> RecordStageUnit(bool hardMode, int stageId, int stageUnitId, int star,
                                                 bool lootPicked);
    void RecordStageUnitBonusLoot(bool hardMode, int stageId, int stageUnitId, bool bonusLootPicked);

    // Context answers.
    int Phase() const;
    float GetMonsterAttrsBonusFactor() const;

protected:
    void Init() override;

private:
    friend class Singleton<PlayerManager>;
    PlayerManager() = default;

    void MakeNewPlayer();
    std::shared_ptr<AvatarBaseVo> FindOrAddEquipBlock(int id);
    std::shared_ptr<StageVo> FindOrAddStageVo(int stageId);
    std::shared_ptr<StageUnitVo> NewStageUnitVo(bool hardMode, int stageId, int stageUnitId, int star);
};

}  // namespace game
