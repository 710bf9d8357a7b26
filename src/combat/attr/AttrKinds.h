#pragma once
#include <algorithm>
#include <array>

#include "config/enums/GameEnums.h"

namespace game {

// The block and display columns of the attribute table (config/enums/AttrTable.h) as values.
enum class AttrBlock { None, Announced, AnnouncedUnbuffed, Int, Field, FieldUnlisted };
enum class AttrDisplay {
    Percent_None,
    Percent_Sum,
    Percent_Bonus,
    Percent_Resistance,
    Int_Health,
    Int_Sum,
    Int_Rounded,
    Int_PowerMax,
};

struct AttrKind {
    AttrBlock Block = AttrBlock::None;
    AttrDisplay Display = AttrDisplay::Percent_None;
};

// One attribute kind's columns by its code; a code outside the table has no block member and no
// display value.
class AttrKinds {
public:
    static constexpr AttrKind Of(AttrType type) {
        const int code = ToInt(type);
        return code >= 0 && code < static_cast<int>(kinds_.size()) ? kinds_[code] : AttrKind{};
    }
    static constexpr bool ShowsAsInt(AttrType type) { return Of(type).Display >= AttrDisplay::Int_Health; }

private:
#define GAME_ATTR_CODE_(arg, name, code, block, display) code,
    static constexpr int CodeCount = std::max({GAME_ATTR_TABLE(GAME_ATTR_CODE_, )}) + 1;
#undef GAME_ATTR_CODE_

    static constexpr std::array<AttrKind, CodeCount> kinds_ = [] {
        std::array<AttrKind, CodeCount> kinds{};
#define GAME_ATTR_KIND_(arg, name, code, block, display) kinds[code] = {AttrBlock::block, AttrDisplay::display};
        GAME_ATTR_TABLE(GAME_ATTR_KIND_, )
#undef GAME_ATTR_KIND_
        return kinds;
    }();
};

}  // namespace game

// The announcing floats of an attribute block (Block Announced or AnnouncedUnbuffed), as X(Name),
// in table order.
#define GAME_ATTR_ANNOUNCED_None(X, name)
#define GAME_ATTR_ANNOUNCED_Announced(X, name) X(name)
#define GAME_ATTR_ANNOUNCED_AnnouncedUnbuffed(X, name) X(name)
#define GAME_ATTR_ANNOUNCED_Int(X, name)
#define GAME_ATTR_ANNOUNCED_Field(X, name)
#define GAME_ATTR_ANNOUNCED_FieldUnlisted(X, name)
#define GAME_ATTR_ANNOUNCED_ROW_(X, name, code, block, display) GAME_ATTR_ANNOUNCED_##block(X, name)
#define GAME_AVATAR_ANNOUNCED_FLOATS(X) GAME_ATTR_TABLE(GAME_ATTR_ANNOUNCED_ROW_, X)
