/*
 * Holds the life of one equipment item: rolling its passive skill and affixes, computing its
 * attribute values, and saving, loading and checking it. Init needs configData and seed in place;
 * it keeps what a save already decided and rolls the rest. Each accessor combines a row value with
 * the affix's rolled factor, the intensify factor or both, and gives 0 when the item lacks that
 * affix. Only choices and identity are saved; the factors are worked out again after loading.
 * Records can be read through from_json or through the stricter ReadPlainRecord, and
 * RestoreProblem then tells whether the item can be restored.
 */
#include "progression/equip/EquipVo.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "combat/passive/PassiveBase.h"
#include "combat/passive/PassiveFactory.h"
#include "config/ConfigManager.h"
#include "framework/utils/RandomUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progression/equip/EquipAffix.h"
#include "progression/equip/EquipUtils.h"
#include "progression/equip/PropVo.h"
#include "progression/save/JsonFields.h"

namespace game {

namespace {

constexpr int PassiveSkillMinColor = 2;
// Bounds the retries, so a table whose chances are all zero cannot loop forever.
constexpr int PassiveSkillPasses = 100;

const Tables& DesignTables() {
    return *ConfigManager::Instance().tables;
}

// Each kind of roll has its own stream of the same seed. The passive skill uses a varying number
// of draws, which would otherwise shift the affixes and factors rolled after it.
platform::RandomGenerator Rolls(int seed, EquipRollStream stream) {
    return platform::RandomGenerator(seed, static_cast<uint32_t>(stream));
}

}  // namespace

void EquipVo::Init() {
    // The level is raised to 1 first because LoadIntensifyFactor does nothing for a level of 0 or
    // less.
    if (intensifyLv <= 0) intensifyLv = 1;
    LoadIntensifyFactor();
    // A loaded item without a passive skill is rolled again from its seed; with an unchanged table
    // that repeats the earlier outcome.
    if (PassiveSkillId <= 0)
        GeneratePassiveSkill();
    else
        ConfigPassiveSkill();
    // The flag is saved with the item, so loaded affixes are kept even if the pools have changed
    // since.
    if (!IsAffixGenerated) {
        GenerateAffixes();
        IsAffixGenerated = true;
    }
}

void EquipVo::LoadIntensifyFactor() {
    if (intensifyLv <= 0) return;
    auto forge = DesignTables().TbForge().Get(configData->Color, intensifyLv);
    // A colour and level without a forge row add no intensify bonus.
    intensifyFactor = forge ? forge->Factor : 0.0f;
}

void EquipVo::GeneratePassiveSkill() {
    if (configData->Color < PassiveSkillMinColor) return;
    auto rolls = Rolls(seed, EquipRollStream::PassiveSkill);
    const auto& rows = DesignTables().TbPassiveSkill().DataList();
    // Each pass offers the rows in table order, one draw per row, and the first hit wins, so
    // earlier rows are favoured. With two rows of factor 0.1, the first is taken with chance 0.1
    // in a pass and the second with 0.9 * 0.1 = 0.09. Reordering or inserting rows changes what a
    // given seed yields.
    for (int pass = 0; pass < PassiveSkillPasses; ++pass) {
        for (const auto& row : rows) {
            if (rolls.Value() >= row->GenerateFactor) continue;
            PassiveSkillId = row->Id;
            PassiveSkillLv = 1;
            GAME_LOG("生成被动技能id: " + std::to_string(row->Id) + " name: " + row->Name);
            ConfigPassiveSkill();
            return;
        }
    }
    // Reached when no pass hit a row, which includes an empty table; the item then stays without a
    // passive skill.
    platform::LogError("GeneratePassiveSkill 配置概率有问题吧");
}

void EquipVo::GenerateAffixes() {
    const EquipAffix& affixes = EquipAffix::AffixBuilder();
    auto rolls = Rolls(seed, EquipRollStream::Affixes);
    MainAttrType = affixes.RandomMainAffix(*configData, rolls);
    auto rest = affixes.GetAllAffixes();
    // Taking the main affix out first keeps it from also appearing among the vice affixes. The
    // pools share no attribute, so the vice affixes differ from one another too.
    rest.erase(std::remove(rest.begin(), rest.end(), MainAttrType), rest.end());
    RandomUtils::Shuffle(rest, rolls);
    // Colour 3 gives 4 vice affixes out of the 18 attributes left; the minimum keeps the count
    // within the list.
    const size_t count = std::min(rest.size(), static_cast<size_t>(configData->Color + 1));
    ViceAttrTypes.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(count));
}

void EquipVo::ConfigPassiveSkill() {
    if (PassiveSkillLv <= 0) return;
    // The skill object is built once and kept; later calls only pass it the current level. The
    // factory result is tested before use.
    if (!PassiveSkill) PassiveSkill = PassiveFactory::BuildPassiveSkill(PassiveSkillId, PassiveSkillLv);
    if (PassiveSkill) PassiveSkill->ConfigDynamic(PassiveSkillLv);
}

// Copies the attribute types alone. The factors are left as they are, and Factor returns 1 for a
// type that has no entry.
void EquipVo::CopyAffixes(const EquipVo& other) {
    MainAttrType = other.MainAttrType;
    ViceAttrTypes = other.ViceAttrTypes;
}

// The returned reference points at a member list that the next call clears and refills, so copy it
// if it must last. The main affix comes first.
const std::vector<AttrType>& EquipVo::GetAttrTypes() {
    attrList_.clear();
    attrList_.push_back(MainAttrType);
    attrList_.insert(attrList_.end(), ViceAttrTypes.begin(), ViceAttrTypes.end());
    return attrList_;
}

bool EquipVo::CheckAttrValid(AttrType type) const {
    return type == MainAttrType ||
           std::find(ViceAttrTypes.begin(), ViceAttrTypes.end(), type) != ViceAttrTypes.end();
}

int EquipVo::Score() {
    return EquipUtils::CalacEquipScore(*this);
}

// A neutral 1 stands in until the factors are rolled, so the accessors already work on an item
// that has only been through Init.
float EquipVo::Factor(AttrType type) const {
    if (!attrFactorsDict) return 1.0f;
    auto it = attrFactorsDict->find(type);
    return it == attrFactorsDict->end() ? 1.0f : it->second;
}

// Rolled and intensify factors are added, not multiplied, and the result is rounded up. A factor
// of 0.75 plus 0.5 on a row value of 101 gives 126.25, hence 127.
int EquipVo::FlatValue(AttrType type, float rowValue, bool withIntensify) const {
    if (!CheckAttrValid(type)) return 0;
    const float factor = withIntensify ? Factor(type) + intensifyFactor : Factor(type);
    return static_cast<int>(std::ceil(factor * rowValue));
}

float EquipVo::ScaledValue(AttrType type, float rowValue) const {
    return CheckAttrValid(type) ? rowValue * (Factor(type) + intensifyFactor) : 0.0f;
}

float EquipVo::PercentValue(AttrType type, float rowValue) const {
    return CheckAttrValid(type) ? rowValue * (intensifyFactor + 1) : 0.0f;
}

float EquipVo::BonusValue(AttrType type, float rowValue) const {
    return CheckAttrValid(type) ? Factor(type) * rowValue : 0.0f;
}

int EquipVo::Health() const {
    return FlatValue(AttrType::HP, static_cast<float>(configData->Hp), true);
}
int EquipVo::Attack() const {
    return FlatValue(AttrType::Attack, static_cast<float>(configData->Attack), true);
}
int EquipVo::Defense() const {
    return FlatValue(AttrType::Defense, static_cast<float>(configData->Defense), true);
}
int EquipVo::PostwarHealing() const {
    return FlatValue(AttrType::PostwarHealing, static_cast<float>(configData->PostwarHealing), true);
}
int EquipVo::AttackFrequency() const {
    // Passing false keeps intensifying from changing the attack frequency.
    return FlatValue(AttrType::AttackFrequency, configData->AttackFrequency, false);
}
float EquipVo::ElementalMastery() const {
    return ScaledValue(AttrType::ElementalMastery, configData->ElementalMastery);
}
float EquipVo::Counter() const {
    return ScaledValue(AttrType::Counter, configData->Counter);
}
float EquipVo::Dodge() const {
    return ScaledValue(AttrType::Dodge, configData->Dodge);
}
float EquipVo::Suck() const {
    return ScaledValue(AttrType::Suck, configData->Suck);
}
float EquipVo::CriticalRate() const {
    return ScaledValue(AttrType::CriticalRate, configData->CriticalRate);
}
float EquipVo::CriticalDamageRate() const {
    return ScaledValue(AttrType::CriticalDamageRate, configData->CriticalDamageRate);
}
float EquipVo::HealthPercent() const {
    return PercentValue(AttrType::HpPercent, configData->HpPercent);
}
float EquipVo::AttackPercent() const {
    return PercentValue(AttrType::AttackPercent, configData->AttackPercent);
}
float EquipVo::DefensePercent() const {
    return PercentValue(AttrType::DefensePercent, configData->DefensePercent);
}
float EquipVo::PhysicalBonus() const {
    return BonusValue(AttrType::PhysicalBonus, configData->PhysicalBonus);
}
float EquipVo::WaterBonus() const {
    return BonusValue(AttrType::WaterBonus, configData->WaterBonus);
}
float EquipVo::FireBonus() const {
    return BonusValue(AttrType::FireBonus, configData->FireBonus);
}
float EquipVo::IceBonus() const {
    return BonusValue(AttrType::IceBonus, configData->IceBonus);
}
float EquipVo::ThunderBonus() const {
    return BonusValue(AttrType::ThunderBonus, configData->ThunderBonus);
}
float EquipVo::GrassBonus() const {
    return BonusValue(AttrType::GrassBonus, configData->GrassBonus);
}
float EquipVo::WindBonus() const {
    return BonusValue(AttrType::WindBonus, configData->WindBonus);
}
float EquipVo::CoolingDown() const {
    return BonusValue(AttrType::CoolingDown, configData->CoolingDown);
}

// A new saved field must be added here, to both the reads and the name list in from_json, and to
// ReadPlainField. The rolled factors and the intensify factor are left out because they follow
// from the seed, the level and the tables.
void to_json(nlohmann::json& json, const EquipVo& item) {
    json = {
        {"id", item.id},
        {"order", item.order},
        {"original", ToInt(item.original)},
        {"seed", item.seed},
        {"intensifyLv", item.intensifyLv},
        {"locked", item.locked},
        {"IsAffixGenerated", item.IsAffixGenerated},
        {"MainAttrType", ToInt(item.MainAttrType)},
        {"ViceAttrTypes", nlohmann::json::array()},
        {"PassiveSkillId", item.PassiveSkillId},
        {"PassiveSkillLv", item.PassiveSkillLv},
    };
    for (AttrType type : item.ViceAttrTypes) json["ViceAttrTypes"].push_back(ToInt(type));
    // Fields this code does not know are written back, so loading and saving keeps them.
    AddUnknownFields(json, item.unknownFields);
}

namespace {

bool IsAffix(AttrType type) {
    // The list is built on the first call and reused, which avoids collecting the pools again for
    // each affix checked.
    static const std::vector<AttrType> all = EquipAffix::AffixBuilder().GetAllAffixes();
    return std::find(all.begin(), all.end(), type) != all.end();
}

}  // namespace

void from_json(const nlohmann::json& json, EquipVo& item) {
    item.storedRecord = json;
    ReadStored(json, "id", item.id);
    ReadStored(json, "order", item.order);
    ReadStored(json, "original", item.original);
    ReadStored(json, "seed", item.seed);
    ReadStored(json, "intensifyLv", item.intensifyLv);
    ReadStored(json, "locked", item.locked);
    ReadStored(json, "IsAffixGenerated", item.IsAffixGenerated);
    ReadStored(json, "MainAttrType", item.MainAttrType);
    ReadStored(json, "ViceAttrTypes", item.ViceAttrTypes);
    ReadStored(json, "PassiveSkillId", item.PassiveSkillId);
    ReadStored(json, "PassiveSkillLv", item.PassiveSkillLv);
    // The names must match the reads above; a field left out here would be carried as unknown as
    // well as stored in its member.
    item.unknownFields = UnknownFields(json, {"id", "order", "original", "seed", "intensifyLv", "locked",
                                              "IsAffixGenerated", "MainAttrType", "ViceAttrTypes",
                                              "PassiveSkillId", "PassiveSkillLv"});
}

namespace {

bool ReadPlain(simdjson::dom::element value, int& field) {
    int64_t number = 0;
    // Accepts only integers that fit an int: 3000000000 is refused instead of wrapping, and so are
    // 1.0 and a quoted number.
    if (value.get_int64().get(number) != simdjson::SUCCESS || number < INT32_MIN || number > INT32_MAX) return false;
    field = static_cast<int>(number);
    return true;
}

bool ReadPlain(simdjson::dom::element value, bool& field) {
    return value.get_bool().get(field) == simdjson::SUCCESS;
}

template <typename E>
    requires std::is_enum_v<E>
bool ReadPlain(simdjson::dom::element value, E& field) {
    int number = 0;
    if (!ReadPlain(value, number)) return false;
    // The cast accepts any int, named or not; RestoreProblem later checks the place and the rolled
    // affixes.
    field = static_cast<E>(number);
    return true;
}

bool ReadPlain(simdjson::dom::element value, std::vector<AttrType>& field) {
    simdjson::dom::array items;
    if (value.get_array().get(items) != simdjson::SUCCESS) return false;
    // Clearing first lets a repeated field replace the earlier list instead of extending it.
    field.clear();
    field.reserve(items.size());
    for (simdjson::dom::element item : items)
        if (!ReadPlain(item, field.emplace_back())) return false;
    return true;
}

// Whether the key is that name (compared as fixed-size bytes, with no call).
template <size_t N>
bool Is(std::string_view key, const char (&name)[N]) {
    // N counts the terminating zero of the literal, so the name itself has N - 1 characters. The
    // size test comes first and keeps memcmp within the key.
    return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
}

// The stored field of that name read into the item; false for an unknown name or a value that
// from_json would read otherwise.
bool ReadPlainField(std::string_view key, simdjson::dom::element value, EquipVo& item) {
    if (Is(key, "id")) return ReadPlain(value, item.id);
    if (Is(key, "order")) return ReadPlain(value, item.order);
    if (Is(key, "original")) return ReadPlain(value, item.original);
    if (Is(key, "seed")) return ReadPlain(value, item.seed);
    if (Is(key, "intensifyLv")) return ReadPlain(value, item.intensifyLv);
    if (Is(key, "locked")) return ReadPlain(value, item.locked);
    if (Is(key, "IsAffixGenerated")) return ReadPlain(value, item.IsAffixGenerated);
    if (Is(key, "MainAttrType")) return ReadPlain(value, item.MainAttrType);
    if (Is(key, "ViceAttrTypes")) return ReadPlain(value, item.ViceAttrTypes);
    if (Is(key, "PassiveSkillId")) return ReadPlain(value, item.PassiveSkillId);
    if (Is(key, "PassiveSkillLv")) return ReadPlain(value, item.PassiveSkillLv);
    return false;
}

}  // namespace

// Fields absent from the record keep the item's current values, so start from a fresh item. On
// false the item may be partly filled and should not be used as it is. Unlike from_json, this sets
// neither storedRecord nor unknownFields; a record with an unknown field is refused instead.
bool ReadPlainRecord(const simdjson::dom::element& record, EquipVo& item) {
    simdjson::dom::object fields;
    if (record.get_object().get(fields) != simdjson::SUCCESS) return false;
    // A repeated field keeps its last value, as the parsed record does.
    for (auto [key, value] : fields)
        if (!ReadPlainField(key, value, item)) return false;
    return true;
}

// Returns the first problem found, or an empty text when there is none. It looks the row up by id
// and does not need configData, so it can run before ConfigEquip, whose lookup fails on an id
// without a row.
std::string EquipVo::RestoreProblem() const {
    if (!ConfigManager::Instance().tables->TbEquip().GetOrDefault(id))
        return "no equipment row " + std::to_string(id);
    if (!IsKnownPlace(original)) return "no item place " + std::to_string(ToInt(original));
    // Affixes not yet rolled are rolled again at load; rolled ones must be equipment attributes.
    if (IsAffixGenerated &&
        (!IsAffix(MainAttrType) || !std::all_of(ViceAttrTypes.begin(), ViceAttrTypes.end(), IsAffix)))
        return "an affix that is no equipment attribute";
    return "";
}

}  // namespace game
