/*
 * Generates the row classes' code from their field lists and lets equipment logic change a derived
 * field of an Equip by its property name. Both the lookup and the list of names expand from
 * GAME_EQUIP_DERIVED, so they cannot drift apart.
 */
#include "config/tables/EquipRows.h"

#include <unordered_map>

namespace game {

GAME_ROW_DEFINE(Pair, GAME_PAIR_FIELDS)
GAME_ROW_DEFINE(Equip, GAME_EQUIP_FIELDS)
GAME_ROW_DEFINE(Prop, GAME_PROP_FIELDS)
GAME_ROW_DEFINE(Forge, GAME_FORGE_FIELDS)
GAME_ROW_DEFINE(Refine, GAME_REFINE_FIELDS)

void Decode(const TableNode& value, DerivedAttr& out) { Decode(value, out.value_); }

void AppendText(std::string& out, const DerivedAttr& value) { AppendText(out, value.Value()); }

namespace {

using DerivedField = DerivedAttr Equip::*;

// Built once, on first use. The string_view keys point at literals and so stay valid.
const std::unordered_map<std::string_view, DerivedField>& DerivedFields() {
#define GAME_EQUIP_ENTRY_(name) {#name, &Equip::name},
    static const std::unordered_map<std::string_view, DerivedField> fields{GAME_EQUIP_DERIVED(GAME_EQUIP_ENTRY_)};
#undef GAME_EQUIP_ENTRY_
    return fields;
}

}  // namespace

// Can be const because value_ is mutable; Equip reaches it as a friend of DerivedAttr.
bool Equip::SetDerivedAttr(std::string_view property, float value) const {
    const auto& fields = DerivedFields();
    auto it = fields.find(property);
    // A plain column such as "Attack" also ends here, unchanged.
    if (it == fields.end()) return false;
    (this->*(it->second)).value_ = value;
    return true;
}

const std::vector<std::string_view>& Equip::DerivedAttrNames() {
#define GAME_EQUIP_NAME_(name) #name,
    // Follows the order of GAME_EQUIP_DERIVED, which starts with CriticalRate, not the column
    // order, where Dodge comes first.
    static const std::vector<std::string_view> names{GAME_EQUIP_DERIVED(GAME_EQUIP_NAME_)};
#undef GAME_EQUIP_NAME_
    return names;
}

}  // namespace game
