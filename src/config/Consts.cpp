/*
 * Turns attribute and element values into names and multipliers. Names are found by position in
 * fixed arrays, multipliers by searching a small table for the attribute. A value without an entry
 * raises out_of_range rather than yielding a default.
 */
#include "config/Consts.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

template <size_t N>
std::string NameAt(const std::array<const char*, N>& names, int index, const char* what) {
    // Valid indices run from 0 to N - 1, so with 3 names index 2 passes and 3 throws.
    if (index < 0 || index >= static_cast<int>(N))
        throw std::out_of_range(std::string(what) + ": no name for " + std::to_string(index));
    return names[index];
}

// The pointer refers into the given table and lives only as long as it does; nullptr means no
// entry.
const AttrMultiplier* FindMultiplier(const AttrMultiplyTable& table, AttrType attr) {
    auto it = std::find_if(table.begin(), table.end(), [attr](const AttrMultiplier& e) { return e.attr == attr; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

// Row order is free because lookup compares attr, but a second row for the same attribute would
// never be reached.
const AttrMultiplyTable Consts::AttrMultiplyDict{{{
    {AttrType::CriticalRate, 1.0f},
    {AttrType::CriticalDamageRate, 2.0f},
    {AttrType::HpPercent, 1.5f},
    {AttrType::AttackPercent, 1.5f},
    {AttrType::DefensePercent, 1.87f},
    {AttrType::PhysicalBonus, 1.87f},
    {AttrType::WaterBonus, 1.5f},
    {AttrType::FireBonus, 1.5f},
    {AttrType::IceBonus, 1.5f},
    {AttrType::ThunderBonus, 1.5f},
    {AttrType::GrassBonus, 1.5f},
    {AttrType::WindBonus, 1.5f},
    {AttrType::ElementalMastery, 600.0f},
    {AttrType::Counter, 1.0f},
    {AttrType::Dodge, 1.0f},
    {AttrType::Suck, 1.0f},
    {AttrType::Attack, 2000.0f},
    {AttrType::HP, 2500.0f},
    {AttrType::Defense, 1870.0001f},
}}};

// Asking for ElementalMastery gives 600; an attribute for which contains is false throws here.
float AttrMultiplyTable::at(AttrType attr) const {
    const AttrMultiplier* entry = FindMultiplier(*this, attr);
    if (!entry) throw std::out_of_range("AttrMultiplyDict: no multiplier for attribute " + std::to_string(ToInt(attr)));
    return entry->multiplier;
}

bool AttrMultiplyTable::contains(AttrType attr) const { return FindMultiplier(*this, attr) != nullptr; }

std::string Consts::GetAttrName(AttrType attr) { return NameAt(AttrNames, ToInt(attr), "AttrNames"); }

std::string Consts::GetElementalName(ElementalType type) { return GetElementalName(ToInt(type)); }

std::string Consts::GetElementalName(int type) { return NameAt(ElementalNames, type, "ElementalNames"); }

}  // namespace game
