/*
 * Reads and writes a block's attributes by code, for callers that learn only at run time which
 * attribute to change. Four switches are generated from the attribute table, where the block
 * column decides whether a kind gets a case and whether it goes through accessors or a plain
 * field. IsInt and IsFloat read the same column, so a caller can pick the matching pair first;
 * using the wrong pair ends in an exception.
 */
#include "combat/buff/BlockAttr.h"

#include <stdexcept>
#include <string>

#include "combat/attr/AttrKinds.h"
#include "combat/attr/AvatarBaseVo.h"

namespace game {

namespace {

// Being noreturn, it lets the getters end in their default branch without a return value. The
// message carries the number, so it also works for a code that has no name.
[[noreturn]] void NotAnAttribute(AttrType code) {
    throw std::invalid_argument("BlockAttr: no block attribute for code " + std::to_string(ToInt(code)));
}

}  // namespace

bool BlockAttr::IsInt(AttrType code) { return AttrKinds::Of(code).Block == AttrBlock::Int; }

// Narrower than GetFloat and SetFloat: FieldUnlisted kinds can be read and written there but give
// false here. AnnouncedUnbuffed kinds are refused in both places.
bool BlockAttr::IsFloat(AttrType code) {
    const AttrBlock block = AttrKinds::Of(code).Block;
    return block == AttrBlock::Announced || block == AttrBlock::Field;
}

// Each switch below has one case per kind of the attribute table that the block column lets it
// reach, written through the block's own member.
#define GAME_BLOCK_ROW_(op, name, code, block, display) GAME_BLOCK_##op##_##block(name)
// Rows without a case fall to the default branch and throw. A new block value needs a macro for
// each of the four operations.
#define GAME_BLOCK_SKIP_(name)

// The macros use block and value by name, so the functions below have to keep those parameter
// names.
#define GAME_BLOCK_GET_INT_Int(name) \
    case AttrType::name:             \
        return block.name();
#define GAME_BLOCK_GET_INT_None GAME_BLOCK_SKIP_
#define GAME_BLOCK_GET_INT_Announced GAME_BLOCK_SKIP_
#define GAME_BLOCK_GET_INT_AnnouncedUnbuffed GAME_BLOCK_SKIP_
#define GAME_BLOCK_GET_INT_Field GAME_BLOCK_SKIP_
#define GAME_BLOCK_GET_INT_FieldUnlisted GAME_BLOCK_SKIP_

// Going through the setter raises the block's event; the returned expression is void and just ends
// the case.
#define GAME_BLOCK_SET_INT_Int(name) \
    case AttrType::name:             \
        return block.Set##name(value);
#define GAME_BLOCK_SET_INT_None GAME_BLOCK_SKIP_
#define GAME_BLOCK_SET_INT_Announced GAME_BLOCK_SKIP_
#define GAME_BLOCK_SET_INT_AnnouncedUnbuffed GAME_BLOCK_SKIP_
#define GAME_BLOCK_SET_INT_Field GAME_BLOCK_SKIP_
#define GAME_BLOCK_SET_INT_FieldUnlisted GAME_BLOCK_SKIP_

#define GAME_BLOCK_GET_FLOAT_Announced(name) \
    case AttrType::name:                     \
        return block.name();
#define GAME_BLOCK_GET_FLOAT_Field(name) \
    case AttrType::name:                 \
        return block.name;
#define GAME_BLOCK_GET_FLOAT_FieldUnlisted GAME_BLOCK_GET_FLOAT_Field
#define GAME_BLOCK_GET_FLOAT_None GAME_BLOCK_SKIP_
#define GAME_BLOCK_GET_FLOAT_AnnouncedUnbuffed GAME_BLOCK_SKIP_
#define GAME_BLOCK_GET_FLOAT_Int GAME_BLOCK_SKIP_

// The setter also marks the bonus or resistance list stale, which a direct write to the field
// would miss.
#define GAME_BLOCK_SET_FLOAT_Announced(name) \
    case AttrType::name:                     \
        return block.Set##name(value);
// Plain fields have no setter, so this write raises no event.
#define GAME_BLOCK_SET_FLOAT_Field(name) \
    case AttrType::name:                 \
        block.name = value;              \
        return;
#define GAME_BLOCK_SET_FLOAT_FieldUnlisted GAME_BLOCK_SET_FLOAT_Field
#define GAME_BLOCK_SET_FLOAT_None GAME_BLOCK_SKIP_
#define GAME_BLOCK_SET_FLOAT_AnnouncedUnbuffed GAME_BLOCK_SKIP_
#define GAME_BLOCK_SET_FLOAT_Int GAME_BLOCK_SKIP_

int BlockAttr::GetInt(const AvatarBaseVo& block, AttrType code) {
    switch (code) {
        GAME_ATTR_TABLE(GAME_BLOCK_ROW_, GET_INT)
        default:
            // A float kind lands here too, since its row produces no integer case; nothing is
            // converted.
            NotAnAttribute(code);
    }
}

void BlockAttr::SetInt(AvatarBaseVo& block, AttrType code, int value) {
    switch (code) {
        GAME_ATTR_TABLE(GAME_BLOCK_ROW_, SET_INT)
        default:
            NotAnAttribute(code);
    }
}

float BlockAttr::GetFloat(const AvatarBaseVo& block, AttrType code) {
    switch (code) {
        GAME_ATTR_TABLE(GAME_BLOCK_ROW_, GET_FLOAT)
        default:
            NotAnAttribute(code);
    }
}

void BlockAttr::SetFloat(AvatarBaseVo& block, AttrType code, float value) {
    switch (code) {
        GAME_ATTR_TABLE(GAME_BLOCK_ROW_, SET_FLOAT)
        default:
            // Throws before anything is written, so the block is left as it was.
            NotAnAttribute(code);
    }
}

}  // namespace game
