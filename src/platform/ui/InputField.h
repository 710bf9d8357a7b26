#pragma once
#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Text;

// A one-line text entry. A click focuses it; typing (TypeText, as a keyboard would) adds the
// characters its content type accepts, up to `characterLimit` characters (0: no limit; characters
// are UTF-8 code points), raising onValueChanged; Submit raises onSubmit and onEndEdit and drops
// the focus. Text set by code is cut to the limit. The text is shown in `textComponent` (masked
// with '*' for passwords and pins).
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    bool readOnly = false;
    Weak<Text> textComponent;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // raises onEndEdit when it had the focus

    // Keyboard input; nothing unless focused, interactable and not read-only.
    void TypeText(std::string_view typed);
    void Backspace();
    void Submit();

    bool Handles(EventTriggerType type) const override { return type == EventTriggerType::PointerClick; }
    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;
    // Settings: those of Selectable, "text", "characterLimit", "readOnly", "contentType" (a
    // ContentType name).
    void Configure(const nlohmann::json& settings) override;

private:
    bool Accepts(char32_t c, std::string_view before) const;
    void Change(std::string text, bool notify);
    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
