/*
 * Creates items from design rows and completes items read from a save. Both ConfigEquip paths
 * rewrite the row's derived values once, attach the row, let EquipVo::Init settle passive skill
 * and affixes, and then roll the affix factors. That order matters: Init reads the row, and the
 * factors are keyed by the attributes Init has chosen. The item's seed drives its rolls, so the
 * same seed and tables give the same item again.
 */
#include "progression/equip/EquipGenerator.h"

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Random.h"
#include "progression/equip/EquipUtils.h"

namespace game {

namespace {

// 100-ns ticks between 0001-01-01 and 1970-01-01.
constexpr int64_t TicksAtUnixEpoch = 621355968000000000LL;
constexpr int64_t TicksPerMs = 10000;

int32_t DeviceClockSeed() {
    const int64_t ticks = platform::DeviceClock::LocalNowMs() * TicksPerMs + TicksAtUnixEpoch;
    // Keeps the low 32 bits, which wrap about every 429 seconds (2^32 ticks of 100 ns).
    return static_cast<int32_t>(static_cast<uint32_t>(ticks & 0xFFFFFFFFLL));
}

const TbEquip& EquipTable() {
    return ConfigManager::Instance().tables->TbEquip();
}

}  // namespace

void EquipGenerator::TryGenerateEquipAttrs(const Equip& row) {
    if (CheckEquipAttrsGenerated(row)) return;
    EquipUtils::GenerateEquipAttrs(row);
    // Marked only after the rewrite, so a row whose generation throws is not recorded as done.
    equipAttrsGeneratedDict[row.Id] = true;
}

bool EquipGenerator::CheckEquipAttrsGenerated(const Equip& row) const {
    return equipAttrsGeneratedDict.count(row.Id) != 0;
}

int EquipGenerator::Seed(int id) {
    return Seed(id, DeviceClockSeed());
}

int EquipGenerator::Seed(int id, int32_t initSeed) {
    platform::RandomGenerator rolls(initSeed);
    // The upper bound is excluded. For id 1203 and a draw of 7 the seed is 8203.
    return id + rolls.Range(1, 1000) * 1000;
}

void EquipGenerator::ConfigEquip(EquipVo& equipVo) {
    const auto& row = EquipTable().Get(equipVo.id);
    TryGenerateEquipAttrs(*row);
    equipVo.configData = row;
    equipVo.Init();
    EquipFloatAttrProcess(equipVo);
}

EquipVoPtr EquipGenerator::ConfigEquip(int id, Original original, int order, int seed) {
    return ConfigEquip(EquipTable().Get(id), original, order, seed);
}

EquipVoPtr EquipGenerator::ConfigEquip(const RowPtr<Equip>& row, Original original, int order, int seed) {
    TryGenerateEquipAttrs(*row);
    auto item = std::make_shared<EquipVo>();
    item->configData = row;
    item->id = row->Id;
    item->order = order;
    item->original = original;
    item->seed = seed;
    item->Init();
    EquipFloatAttrProcess(*item);
    return item;
}

EquipVoPtr EquipGenerator::WillLootEquip(const RowPtr<Equip>& row, int order, Original original) {
    return ConfigEquip(row, original, order, Seed(row->Id));
}

EquipVoPtr EquipGenerator::WillLootEquip(const RowPtr<Equip>& row, int order, Original original,
                                         int32_t initSeed) {
    return ConfigEquip(row, original, order, Seed(row->Id, initSeed));
}

RowPtr<Equip> EquipGenerator::RandomEquip(int color) {
    RowList<Equip> rows;
    for (const auto& row : EquipTable().DataList())
        if (row->Color == color && row->Category == 0) rows.push_back(row);
    if (rows.empty()) return nullptr;
    // Uses the shared random source, since no item and no seed exist yet at this point.
    return rows[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(rows.size())))];
}

void EquipGenerator::EquipFloatAttrProcess(EquipVo& equipVo) {
    if (equipVo.attrFactorsDict) return;
    // The factors are not saved, so a loaded item repeats these draws. Changing the stream or the
    // draw order, main affix first and then the vice affixes in list order, would change the
    // values of existing items.
    platform::RandomGenerator rolls(equipVo.seed, static_cast<uint32_t>(EquipRollStream::Factors));
    auto& factors = equipVo.attrFactorsDict.emplace();
    factors[equipVo.MainAttrType] = Consts::AffixAttrRandomFactors[GetRandomFactorIndex(rolls)];
    for (AttrType type : equipVo.ViceAttrTypes)
        factors[type] =
            Consts::AffixAttrRandomFactors[GetRandomFactorIndex(rolls)] * Consts::ViceAffixAttrMaxFactor;
}

int EquipGenerator::GetRandomFactorIndex(platform::RandomGenerator& rolls) {
    return FactorIndexOf(rolls.Value());
}

int EquipGenerator::FactorIndexOf(float draw) {
    // Scans from the last, tightest threshold, because a small draw also satisfies the wider ones.
    // A draw of 0.25 fails 0.1 at index 3 and stops at 0.3, index 2.
    for (int i = static_cast<int>(Consts::IndexRandomFactors.size()) - 1; i >= 0; --i)
        if (draw <= Consts::IndexRandomFactors[static_cast<size_t>(i)]) return i;
    return 0;
}

}  // namespace game
