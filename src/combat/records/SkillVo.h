#pragma once
#include <cstddef>
#include <functional>

#include "config/tables/RowBase.h"
#include "config/tables/SkillRows.h"

namespace game {

// One owned active skill with its cooldown state. The design rows are looked up once and kept;
// a level change drops the kept level row. Two records are equal when their ids are.
class SkillVo {
public:
    SkillVo() = default;
    SkillVo(int id, int lv) : Id(id), lv_(lv) {}

    int Id = 0;
    bool AutoCast = false;
    float cd = 0;
    bool coolingdown = false;

    int Lv() const { return lv_; }
    void SetLv(int lv);
    bool Enabled() const { return lv_ > 0; }

    // The Skill row (a missing id fails as the table's Get does).
    const RowPtr<Skill>& SkillConfig() const;
    void SetSkillConfig(RowPtr<Skill> row) { skillConfig_ = std::move(row); }
    // The SkillLevel row for (Id, Lv), or nullptr for a missing pair.
    const RowPtr<game::SkillLevel>& SkillLevel() const;
    void SetSkillLevel(RowPtr<game::SkillLevel> row);

    void Reset();
    // Starts the cooldown from the level row's Cd; requires the level row.
    void Coolingdown();
    // The share of the cooldown left, in [0, 1]; 0 without a level row or with a cooldown of 0 or less.
    float cdNormalize() const;

    bool operator==(const SkillVo& other) const { return Id == other.Id; }

private:
    int lv_ = 0;
    mutable RowPtr<Skill> skillConfig_;
    mutable RowPtr<game::SkillLevel> skillLevel_;
};

}  // namespace game

template <>
struct std::hash<game::SkillVo> {
    size_t operator()(const game::SkillVo& skill) const noexcept { return std::hash<int>()(skill.Id); }
};
