/*
 * Registers ComponentType as a named member of BaseProps, on top of BaseState's members.
 */
#include "framework/binding/BaseProps.h"

#include "framework/binding/StateMemberTable.h"

namespace game {
namespace {
GAME_STATE_MEMBERS(BaseProps, BaseState, {Field<BaseState>("ComponentType", &BaseProps::ComponentType)});
}

BaseProps::BaseProps() = default;

}  // namespace game
