/*
 * Gives TestProps its member row, with BaseProps as the next class up.
 */
#include "framework/binding/TestProps.h"

#include "framework/binding/StateMemberTable.h"

namespace game {
namespace {
GAME_STATE_MEMBERS(TestProps, BaseProps, {Field<BaseState>("name", &TestProps::name)});
}

TestProps::TestProps() = default;

}  // namespace game
