#include "framework/binding/BaseProps.h"

#include "framework/binding/StateMemberTable.h"

namespace game {
namespace {
const bool registered =
    StateMemberTable::Register<BaseProps, BaseState>({Field<BaseState>("ComponentType", &BaseProps::ComponentType)});
}

BaseProps::BaseProps() = default;

}  // namespace game
