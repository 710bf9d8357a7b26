/*
 * Runs the callbacks synchronously; an exception in one skips the rest.
 */
#include "battle/command/Command.h"

namespace game {

void Command::Apply() {
    InvokeIfSet(OnActionPrepare);
    InvokeIfSet(_command);
    InvokeIfSet(OnActionPost);
}

}  // namespace game
