/*
 * Passes progression's messages straight to the toast widget.
 */
#include "shell/progression/ToastPort.h"

#include "shell/widgets/Toast.h"

namespace game {

void ToastPort::Show(const std::string& text) { Toast::Show(text); }

}  // namespace game
