#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/GameEnums.h"
#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"

namespace simdjson::dom {
class element;
}

namespace game {

class PassiveBase;

// Whether an item sits in the forge slot.
enum class ForgeType : int { None = 0, Forge = 1 };

// Seed streams of one item: the factor rolls repeat at every load from stream 0; the passive
// skill and the affix types are rolled once, each from its own stream.
enum class EquipRollStream : uint32_t { Factors = 0, PassiveSkill = 1, Affixes = 2 };

// One owned piece of equipment: its design row, what was rolled for it when it dropped and what
// the player did to it. The affix types, passive, levels, lock, slot, place and seed are stored;
// the row link, the factors, the intensify factor and the passive object are rebuilt at load.
class EquipVo {
public:
    int id = 0;
    int order = 0;
    Original original = Original::None;
    RowPtr<Equip> configData;
    int seed = 0;
    int intensifyLv = 0;
    float intensifyFactor = 0;
    bool locked = false;
    ForgeType forgeType = ForgeType::None;
    // The rolled factor of each affix; empty until the factors are rolled.
    std::optional<std::map<AttrType, float>> attrFactorsDict;
    bool IsAffixGenerated = false;
    AttrType MainAttrType = AttrType::None;
    std::vector<AttrType> ViceAttrTypes;
    int PassiveSkillId = 0;
    // The passive's level, which is also the item's refine phase.
    int PassiveSkillLv = 0;
    std::shared_ptr<PassiveBase> PassiveSkill;
    // Not stored: the record as it was read from a save, written back unchanged while the item
    // cannot be rebuilt.
    nlohmann::json storedRecord;
    // The stored fields a later version wrote, written back with the item (null when none).
    nlohmann::json unknownFields;

    // Intensify level at least 1 and its factor; the passive generated or built; the affixes
    // generated when they are not yet.
    void Init();
    void LoadIntensifyFactor();
    // Colour 2 and above: passes over the passive table until a row's draw falls below its
    // generate factor (at most 100 passes), then builds that passive at level 1.
    void GeneratePassiveSkill();
    // Main affix from the slot's pool; colour + 1 secondary affixes from all other attributes.
    void GenerateAffixes();
    // Builds the passive object of the stored id and level when there is a level.
    void ConfigPassiveSkill();
    void CopyAffixes(const EquipVo& other);

    // The main affix followed by the secondary affixes.
    const std::vector<AttrType>& GetAttrTypes();
    bool CheckAttrValid(AttrType type) const;
    int Score();
    // Why a record read from a save cannot be rebuilt (no design row, no such place, an affix
    // that is no equipment attribute); empty when it can.
    std::string RestoreProblem() const;

    int phase() const { return PassiveSkillLv; }
    int Color() const { return configData->Color; }
    EquipType Type() const { return static_cast<EquipType>(configData->Type); }

    // Attribute values: f = the rolled factor (1 when none), i = the intensify factor, r = the
    // row's value; an attribute that is no affix of the item gives 0.
    int Health() const;              // ceil((f + i) * r)
    int Attack() const;              // ceil((f + i) * r)
    int Defense() const;             // ceil((f + i) * r)
    int PostwarHealing() const;      // ceil((f + i) * r)
    int AttackFrequency() const;     // ceil(f * r)
    float ElementalMastery() const;  // r * (f + i), and the same for the five below
    float Counter() const;
    float Dodge() const;
    float Suck() const;
    float CriticalRate() const;
    float CriticalDamageRate() const;
    float HealthPercent() const;  // r * (i + 1): the rolled factor plays no part
    float AttackPercent() const;
    float DefensePercent() const;
    float PhysicalBonus() const;  // f * r: the intensify factor plays no part, and below
    float WaterBonus() const;
    float FireBonus() const;
    float IceBonus() const;
    float ThunderBonus() const;
    float GrassBonus() const;
    float WindBonus() const;
    float CoolingDown() const;

private:
    float Factor(AttrType type) const;
    int FlatValue(AttrType type, float rowValue, bool withIntensify) const;
    float ScaledValue(AttrType type, float rowValue) const;
    float PercentValue(AttrType type, float rowValue) const;
    float BonusValue(AttrType type, float rowValue) const;

    std::vector<AttrType> attrList_;
};

using EquipVoPtr = std::shared_ptr<EquipVo>;
using EquipList = std::vector<EquipVoPtr>;

// The stored fields, by their field names.
void to_json(nlohmann::json& json, const EquipVo& item);
void from_json(const nlohmann::json& json, EquipVo& item);
// Reads a stored record straight from the parsed save when from_json would read it as it stands:
// an object of known fields only, each of its kind, every number an integer in the int range.
// False for any other record (the item then half read), which from_json reads with its repairs.
bool ReadPlainRecord(const simdjson::dom::element& record, EquipVo& item);

}  // namespace game
