#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/TypeName.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ScreenArgs.h"

namespace game {

// The screen class behind each screen name, for code that knows a screen only by its name (the
// loading warm-ups, the battle's screens, the hall's pages). A screen class provides itself; a
// stand-in page provides itself as a fallback, which the real class replaces whatever the order.
class ScreenKinds {
public:
    struct Kind {
        const ComponentUIAttribute* attribute = nullptr;
        std::function<std::shared_ptr<BaseUI>()> make;
        // Hands a screen of this class its default arguments.
        std::function<void(BaseUI&)> hand;
        bool fallback = false;
    };

    template <typename T>
    static void Provide(bool fallback = false) {
        Provide(platform::TypeName<T>(),
                Kind{kComponentUI<T>, [] { return std::make_shared<T>(); },
                     [](BaseUI& screen) { HandArgs(static_cast<T&>(screen), ScreenArgs<T>{}); }, fallback});
    }
    static void Provide(const std::string& uiName, Kind kind);
    // Null when no class is provided under that name.
    static const Kind* Find(const std::string& uiName);
};

}  // namespace game
