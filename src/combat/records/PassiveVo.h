#pragma once
#include "config/tables/PassiveSkillRows.h"
#include "config/tables/RowBase.h"

namespace game {

// One owned passive skill or rune; the design rows are looked up once and kept, and a level
// change drops the kept level row.
class PassiveVo {
public:
    PassiveVo() = default;
    PassiveVo(int id, int lv) : Id(id), lv_(lv) {}

    int Id = 0;

    int Lv() const { return lv_; }
    void SetLv(int lv);

    // The PassiveSkill row (a missing id fails as the table's Get does).
    const RowPtr<PassiveSkill>& PassiveSkillConfig() const;
    void SetPassiveSkillConfig(RowPtr<PassiveSkill> row) { config_ = std::move(row); }
    // The PassiveSkillLevel row for (Id, Lv), or nullptr for a missing pair.
    const RowPtr<game::PassiveSkillLevel>& PassiveSkillLevel() const;
    void SetPassiveSkillLevel(RowPtr<game::PassiveSkillLevel> row);

private:
    int lv_ = 0;
    mutable RowPtr<PassiveSkill> config_;
    mutable RowPtr<game::PassiveSkillLevel> level_;
};

}  // namespace game
