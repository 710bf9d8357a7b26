#include "progression/equip/EquipComparer.h"

namespace game {

namespace {

bool InRange(int order, int start, int end) {
    return order >= start && order < end;
}

// -1, 0 or 1 as a is below, equal to or above b; pass (b, a) to put higher values first.
int Ascending(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int EquipComparer::Compare(const EquipVo& a, const EquipVo& b) const {
    if (!InRange(a.order, orderStart_, orderEnd_) || !InRange(b.order, orderStart_, orderEnd_)) return 0;
    if (int byColor = Ascending(b.Color(), a.Color())) return byColor;
    if (int byPassive = Ascending(b.PassiveSkillLv, a.PassiveSkillLv)) return byPassive;
    return Ascending(a.configData->Type, b.configData->Type);
}

int PropComparer::Compare(const PropVo& a, const PropVo& b) const {
    if (!InRange(a.order, orderStart_, orderEnd_) || !InRange(b.order, orderStart_, orderEnd_)) return 0;
    if (int byType = Ascending(a.configData->Type, b.configData->Type)) return byType;
    if (int byColor = Ascending(b.configData->Color, a.configData->Color)) return byColor;
    return Ascending(b.configData->Lv, a.configData->Lv);
}

}  // namespace game
