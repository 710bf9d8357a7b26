#pragma once
#include <memory>
#include <string>

#include "config/enums/GameEnums.h"
#include "config/tables/Tables.h"

namespace game::test {

// The row numbers an equipment test varies; every derived field starts at 0 and is rewritten
// from the colour when the game first sees the row.
struct EquipRowSetup {
    int id = 1;
    int color = 0;
    EquipType type = EquipType::Helmet;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int lv = 10;
    int category = 0;
    int star = 0;
    float starDebuffDizzyDuration = 0;
};

RowPtr<Equip> EquipRow(const EquipRowSetup& setup);
RowPtr<Forge> ForgeRow(int color, int lv, float factor);
RowPtr<Prop> PropRow(int id, int type, int color, int lv);
// A passive row that every pass picks (generate factor 1) or never picks (0), and its level 1 row.
RowPtr<PassiveSkill> GeneratedPassiveRow(int id, float generateFactor);
RowPtr<PassiveSkillLevel> PassiveLevelRow(int id, int lv);

// Design tables installed in the table manager for one test and taken out at its end.
class InstalledTables {
public:
    InstalledTables();
    ~InstalledTables();
    InstalledTables(const InstalledTables&) = delete;
    InstalledTables& operator=(const InstalledTables&) = delete;

    Tables& tables() { return *tables_; }

private:
    std::shared_ptr<Tables> tables_;
};

// Loads the tables the game ships, from the packaged data folder, into the table manager.
void InstallShippedTables();

}  // namespace game::test
