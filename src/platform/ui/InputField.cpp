/*
 * Edits a line of UTF-8 text by whole code points and reports the changes. Typing, deleting and
 * setting text by code all end in Change, which applies the character limit, updates the shown
 * text and raises the event. Only typed text is filtered by Accepts. Focus gates the keyboard
 * calls, and losing it is what raises onEndEdit.
 */
#include "platform/ui/InputField.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/core/JsonInput.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(InputField, "InputField");

// The bytes are a view into the text that was split, so that text must stay alive and unchanged
// while the points are in use.
struct CodePoint {
    char32_t value;
    std::string_view bytes;
};

// Splits UTF-8 text into code points; a malformed byte stands for itself.
std::vector<CodePoint> CodePoints(std::string_view text) {
    std::vector<CodePoint> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length. For the bytes C3 A9 the lead matches
        // the two-byte pattern, keeps its low bits as 3, and joins the 0x29 of the next byte to
        // make 0xE9.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is taken as a single byte, which keeps the
        // loop below from reading past the end.
        if (i + length > text.size()) length = 1;
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back({value, text.substr(i, length)});
        i += length;
    }
    return points;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// The second argument is the text so far. Typing appends at the end, so an empty one means the
// character would come first, the one place a minus sign is allowed.
bool InputField::Accepts(char32_t c, std::string_view before) const {
    if (c < 0x20 || c == 0x7F) return false;  // one line: no control characters
    switch (contentType) {
        case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            // One decimal point at most: after "1.5" another is refused.
            return IsDigit(c) || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string_view::npos);
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Pin: return IsDigit(c);
        // Code points above 0x7F all pass, whether they are letters or not.
        case ContentType::Name: return IsAsciiLetter(c) || c == ' ' || c == '\'' || c > 0x7F;
        case ContentType::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
        case ContentType::Standard:
        case ContentType::Password: return true;
    }
    return true;
}

void InputField::Change(std::string text, bool notify) {
    if (characterLimit > 0) {
        // The cut falls where the first surplus code point starts, so no character is split. With
        // a limit of 2, "aéb" is cut at byte 3, before the b.
        const auto points = CodePoints(text);
        if (points.size() > static_cast<size_t>(characterLimit))
            text.resize(static_cast<size_t>(points[static_cast<size_t>(characterLimit)].bytes.data() - text.data()));
    }
    // Compared after the cut, so text that ends up the same raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    // The shown text is updated before the event, so listeners find it current. Masking writes one
    // star for each code point, not for each byte.
    if (Text* shown = textComponent.Get()) {
        const bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
        shown->text = masked ? std::string(CodePoints(text_).size(), '*') : text_;
    }
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view text) { Change(std::string(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Change(std::string(text), false); }

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(std::string_view typed) {
    if (!focused_ || readOnly || !IsInteractable()) return;
    // The characters gather in a copy and go through Change once, so a call raises onValueChanged
    // at most once. Refused characters are skipped and the rest still go in: "1a2" typed into an
    // empty integer field gives "12".
    std::string text = text_;
    size_t count = CodePoints(text).size();
    for (const CodePoint& point : CodePoints(typed)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(point.value, text)) continue;
        text += point.bytes;
        ++count;
    }
    Change(std::move(text), true);
}

void InputField::Backspace() {
    if (!focused_ || readOnly || !IsInteractable() || text_.empty()) return;
    const auto points = CodePoints(text_);
    // The offset of the last code point is the new length, so a multi-byte character goes in one
    // step.
    Change(text_.substr(0, static_cast<size_t>(points.back().bytes.data() - text_.data())), true);
}

void InputField::Submit() {
    if (!focused_) return;
    // Submit listeners run while the field still has the focus; onEndEdit follows.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void InputField::OnPointerEvent(EventTriggerType type, const PointerEventData&) {
    if (type == EventTriggerType::PointerClick) ActivateInputField();
}

void InputField::Configure(const nlohmann::json& settings) {
    Selectable::Configure(settings);
    characterLimit = JsonInput::Integer(settings, "characterLimit", characterLimit);
    readOnly = settings.value("readOnly", readOnly);
    contentType = UiSettings::ReadChoice(settings, "contentType", contentType,
                                         {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
                                          "EmailAddress", "Password", "Pin"});
    // Read last because the limit and the content type decide how the text is cut and masked.
    SetTextWithoutNotify(settings.value("text", text_));
}

}  // namespace platform
