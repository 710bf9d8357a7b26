#pragma once
#include "progression/toasts/Toasts.h"

namespace game {

// Progression's short messages, shown by the toast.
class ToastPort : public Toasts {
public:
    void Show(const std::string& text) override;
};

}  // namespace game
