#include "framework/binding/TestProps.h"

#include "framework/binding/StateMemberTable.h"

namespace game {
namespace {
const bool registered = StateMemberTable::Register<TestProps, BaseProps>({Field<BaseState>("name", &TestProps::name)});
}

TestProps::TestProps() = default;

}  // namespace game
