#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class AlertComps : public Comps<AlertComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* Button_Close = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::Text* Text_Info = nullptr;
    platform::Button* Button_AD = nullptr;
    platform::Text* Text_AD = nullptr;
    platform::Button* Button_Ok = nullptr;
    platform::Text* Text_Ok = nullptr;

    static const BindingTable<AlertComps>& Table();
};

// The one confirm dialog: a title, a message, a close button and a confirm button in a plain or a
// rewarded-video look. Closing it runs the pending confirm or cancel action, closes the dialog and
// then forgets both actions; there is one pending pair for the one dialog.
class Alert : public BaseUI {
public:
    enum class AlertStyle { Style_OK = 0, Style_AD = 1 };
    using Action = std::function<void()>;

    static inline const ComponentUIAttribute componentUI{"Alert", "Components", false};
    // The one pending pair, an entry of the service registry made on first use.
    struct Pending {
        Action OnConfirmCallback;
        Action OnCloseCallback;
    };
    static Pending& Callbacks();

    static void Show(const std::string& title, const std::string& content, const std::string& txtConfirm,
                     AlertStyle alertStyle, Action OnConfirmAction, Action OnCancelAction);
    // With the confirm text "确定" and the plain style.
    static void Show(const std::string& title, const std::string& content, Action OnConfirmAction,
                     Action OnCancelAction);

    void Init() override;
    // [title, content, confirm text, style]
    struct Args {
        std::string title;
        std::string content{};
        std::string confirmText{};
        AlertStyle style = AlertStyle::Style_OK;
    };
    void SetData(const Args& args);
    void OnCloseClick();
    void OnConfirmClick();

    std::unique_ptr<AlertComps> comps;

private:
    void Finish(const Action& pending);
};

template <>
inline const ComponentUIAttribute* kComponentUI<Alert> = &Alert::componentUI;

}  // namespace game
