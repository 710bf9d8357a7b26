/*
 * Helpers that act on UI elements directly and keep no state of their own. Work that outlives the
 * call, the re-enabling of a tapped button and the loading of a sprite, holds its target through a
 * weak reference and looks it up again before touching it. Both sprite overloads end in one
 * coroutine, which is started and not awaited.
 */
#include "framework/utils/UIUtils.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/assets/AssetManager.h"
#include "framework/core/TimerManager.h"
#include "platform/async/Task.h"
#include "platform/core/ValueText.h"
#include "platform/ui/EventSystem.h"

namespace game {
namespace {
platform::Task<void> FillSprite(platform::Weak<platform::Image> image, std::string url, bool setNativeSize) {
    if (!image) co_return;
    std::shared_ptr<platform::Sprite> sprite = co_await AssetManager::Instance().GetSprite(url);
    // The image may have been destroyed during the wait, so the check made before it no longer
    // counts.
    platform::Image* target = image.Get();
    if (!target)
        throw std::runtime_error("FillSpriteAsync: the image was destroyed while " + url + " loaded");
    target->sprite = std::move(sprite);
    if (setNativeSize) target->SetNativeSize();
}
}  // namespace

void UIUtils::ButtonDelayTakeEffect(platform::Button* button, float delay) {
    // A button already off gets no timer, so a second tap neither extends the delay nor enables a
    // button that other code switched off.
    if (!button->interactable) return;
    button->interactable = false;
    TimerManager::Instance().Once(delay, [guarded = platform::Weak<platform::Button>(button)] {
        if (platform::Button* b = guarded.Get()) b->interactable = true;
    });
}

void UIUtils::FillSpriteAsync(platform::Weak<platform::Image> image, std::string url, bool setNativeSize) {
    FillSprite(std::move(image), std::move(url), setNativeSize).Forget();
}

void UIUtils::FillSpriteAsync(platform::Image* image, std::string url, bool setNativeSize) {
    FillSpriteAsync(platform::Weak<platform::Image>(image), std::move(url), setNativeSize);
}

std::string UIUtils::PercentStr(float percent, std::string_view format, bool percentSymbol) {
    // Rounded on the float's own shortest decimal form, as the number is shown.
    const double value = std::strtod(platform::ToText(percent * 100.0f).c_str(), nullptr);
    // With the defaults, 0.25 becomes 25 and reads "25%".
    return platform::FormatNumber(value, format) + (percentSymbol ? "%" : "");
}

void UIUtils::SetAnchoredPositionY(platform::RectTransform* rect, float y) {
    rect->anchoredPosition.y = y;
}

bool UIUtils::IsPointerOverUIObject() {
    const platform::EventSystem* events = platform::EventSystem::Current();
    return events && !events->RaycastAll(events->pointerPosition).empty();
}

}  // namespace game
