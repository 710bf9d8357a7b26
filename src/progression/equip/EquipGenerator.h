#pragma once
#include <cstdint>
#include <map>

#include "config/enums/GameEnums.h"
#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"
#include "progression/equip/EquipVo.h"

namespace platform {
class RandomGenerator;
}

namespace game {

// The generation operations of the equipment controller: rewriting a design row once, drawing
// seeds, making new items and rebuilding loaded ones. Every seeded roll draws from a local
// generator seeded by the item's seed, so the shared random source is never reseeded.
class EquipGenerator {
public:
    // The first time a row id is seen, rewrites the row's derived values.
    void TryGenerateEquipAttrs(const Equip& row);
    bool CheckEquipAttrsGenerated(const Equip& row) const;

    // id + k * 1000 with k uniform in 1..999, drawn from a generator seeded by the device clock
    // (the low 32 bits of the local time in 100-ns ticks), or by `initSeed`.
    static int Seed(int id);
    static int Seed(int id, int32_t initSeed);

    // Rebuilds a loaded item; an id without a row fails as the table lookup does.
    void ConfigEquip(EquipVo& equipVo);
    // A new item of that row, place, slot and seed.
    EquipVoPtr ConfigEquip(int id, Original original, int order, int seed);
    EquipVoPtr ConfigEquip(const RowPtr<Equip>& row, Original original, int order, int seed);
    // A new item with a fresh seed, not placed anywhere.
    EquipVoPtr WillLootEquip(const RowPtr<Equip>& row, int order, Original original);
    EquipVoPtr WillLootEquip(const RowPtr<Equip>& row, int order, Original original, int32_t initSeed);
    // A uniform pick among the category-0 rows of that colour, in table order; nullptr when the
    // colour has none (the table load refuses such tables).
    static RowPtr<Equip> RandomEquip(int color);

    // Rolls the affix factors from the item's seed, once.
    static void EquipFloatAttrProcess(EquipVo& equipVo);
    static int GetRandomFactorIndex(platform::RandomGenerator& rolls);
    // The factor index a draw in [0, 1] selects: 3 up to 0.1, 2 up to 0.3, 1 up to 0.7, else 0.
    static int FactorIndexOf(float draw);

private:
    std::map<int, bool> equipAttrsGeneratedDict;
};

}  // namespace game
