#pragma once

namespace game {

// One item the hero wears, as the combat model reads it: its passive skill and that passive's
// level; an id or level of 0 or less means the item carries none.
struct DressEquip {
    int PassiveSkillId = 0;
    int PassiveSkillLv = 0;
};

}  // namespace game
