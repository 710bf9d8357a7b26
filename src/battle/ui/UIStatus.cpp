/*
 * Drives a unit's status display: health and shield bars, anger, stars and a row of elemental
 * icons. Configure only stores child paths, and Bind resolves them once when a method first needs
 * an element; parts that are not found are skipped. An icon is an entry in elementalIcons that
 * holds a slot in elementalList, while fades_ holds the running opacity changes by slot. Removing
 * an icon frees its entry at once, but its image stays until Update finishes the fade.
 */
#include "battle/ui/UIStatus.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/ui/Slider.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/ValueText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {


// An empty path means the template has no such element and must not reach Find. Null results are
// allowed, and the callers check for them.
template <typename T>
T* At(const platform::SceneObject& root, const std::string& path) {
    if (path.empty()) return nullptr;
    platform::SceneObject* child = root.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

// Paths that lead nowhere are left out, so a position in the result can be lower than in the path
// list. Slot numbers count the images found.
template <typename T>
std::vector<T*> AllAt(const platform::SceneObject& root, const std::vector<std::string>& paths) {
    std::vector<T*> found;
    for (const auto& path : paths)
        if (T* item = At<T>(root, path)) found.push_back(item);
    return found;
}

std::vector<std::string> Paths(const nlohmann::json& settings, const char* key) {
    return settings.value(key, std::vector<std::string>{});
}

void Show(platform::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

// The image is held weakly because it may be destroyed during the load. If no sprite arrives, the
// image keeps the one it had.
platform::Task<void> LoadIconSprite(platform::Weak<platform::Image> image, std::string path) {
    auto sprite = co_await AssetManager::Instance().GetSprite(path);
    if (auto* target = image.Get(); target && sprite) target->sprite = sprite;
}

}  // namespace

void UIStatus::Configure(const nlohmann::json& settings) {
    hpPath_ = settings.value("hpSlider", "");
    shieldPath_ = settings.value("shieldSlider", "");
    skillPath_ = settings.value("skillSlider", "");
    angerTextPath_ = settings.value("txtAnger", "");
    grayPaths_ = Paths(settings, "starGrayList");
    lightPaths_ = Paths(settings, "starLightList");
    slotPaths_ = Paths(settings, "elementalList");
}

// The elements of the template are found once their components exist, on first use.
void UIStatus::Bind() {
    if (bound_) return;
    // The flag is set even when elements are missing, so they are not searched for again and
    // Configure must run before the first Bind.
    bound_ = true;
    const platform::SceneObject& root = *gameObject();
    hpSlider = At<platform::Slider>(root, hpPath_);
    shieldSlider = At<platform::Slider>(root, shieldPath_);
    skillSlider = At<platform::Slider>(root, skillPath_);
    txtAnger = At<platform::Text>(root, angerTextPath_);
    starGrayList = AllAt<platform::Image>(root, grayPaths_);
    starLightList = AllAt<platform::Image>(root, lightPaths_);
    elementalList = AllAt<platform::Image>(root, slotPaths_);
}

void UIStatus::Reset() {
    Bind();
    // Fades go first, so that none left running changes a slot after it is hidden.
    fades_.clear();
    for (auto* slot : elementalList) Show(slot, false);
    elementalIcons.clear();
}

void UIStatus::Cleanup() {
    SetStatusEnabled(false);
    Reset();
}

void UIStatus::SetStatusEnabled(bool value) { gameObject()->SetActive(value); }

void UIStatus::UpdateHealth(float percent) {
    Bind();
    if (hpSlider) hpSlider->SetValue(percent);
}

void UIStatus::UpdateShield(float percent) {
    Bind();
    if (shieldSlider) shieldSlider->SetValue(percent);
}

// The two bars trade places: showing one hides the other.
void UIStatus::SwitchSlideBar(bool showShieldBar) {
    Bind();
    Show(shieldSlider, showShieldBar);
    Show(hpSlider, !showShieldBar);
}

void UIStatus::ConfigAnger(float maxAnger, int currentAnger) {
    Bind();
    if (skillSlider) {
        // The range must be set before UpdateAnger, which writes the value and prints maxValue in
        // the text.
        skillSlider->maxValue = maxAnger;
        skillSlider->minValue = 0;
    }
    UpdateAnger(currentAnger);
}

void UIStatus::UpdateAnger(int currentAnger) {
    Bind();
    // Without the slider the anger text is left alone too, as its maximum comes from the slider.
    if (!skillSlider) return;
    skillSlider->SetValue(static_cast<float>(currentAnger));
    if (txtAnger)
        txtAnger->text = "怒气：" + std::to_string(currentAnger) + "/" + platform::ToText(skillSlider->maxValue);
}

void UIStatus::ShowImages(const std::vector<platform::Image*>& images, int count) {
    // With a count of 3 the images 0 to 2 are shown and the rest hidden. The cast keeps the
    // comparison signed, so a negative count hides all of them instead of turning into a huge
    // number.
    for (size_t i = 0; i < images.size(); ++i) Show(images[i], static_cast<int>(i) < count);
}

void UIStatus::UpdateGrayStar(int maxStar) {
    Bind();
    _maxStar = maxStar;
    ShowImages(starGrayList, maxStar);
}

void UIStatus::UpdateLightStar(int star) {
    Bind();
    _currentStar = star;
    ShowImages(starLightList, star);
}

void UIStatus::ConfigStars(int maxStar, int starLightCount) {
    Bind();
    // The limit is the number of gray images found, and the check comes before any star changes.
    // The light count is not checked; ShowImages simply stops at the end of its list.
    if (static_cast<int>(starGrayList.size()) < maxStar) throw std::out_of_range("配置的星星数超过5个");
    UpdateGrayStar(maxStar);
    UpdateLightStar(starLightCount);
}

void UIStatus::OnAddAttachmentData(const AttachmentDataPtr& attachmentData) {
    if (attachmentData) AddElementalIcon(attachmentData->elementalType);
}

void UIStatus::OnRemoveAttachmentData(const AttachmentDataPtr& attachmentData) {
    if (attachmentData) RemoveElementalIcon(attachmentData->elementalType);
}

void UIStatus::AddElementalIcon(ElementalType elementalType) {
    Bind();
    // An element already in the row gets no second icon; its slot is just brought back to full
    // opacity.
    if (ElementalIcon* shown = GetElementalIcon(elementalType)) {
        FadeSlot(shown->index, 1, FadeInSeconds, false);
        LayoutElementalIcons();
        return;
    }
    const int slot = GetEmptyElementalSlot();
    if (slot < 0) {
        platform::LogWarning("elementalList满了，应该有问题");
        return;
    }
    const auto element = static_cast<size_t>(elementalType);
    // A negative enum value turns into a huge index in the cast, so this one test covers both ends
    // of the table.
    if (element >= ResConsts::ElementalIconUrls.size()) {
        GAME_LOG_ERROR("UIStatus: no icon entry for element " + std::to_string(element));
        return;
    }
    const std::string path = ResConsts::ElementalIconUrls[element];
    // An empty entry means the element has no icon, so it leaves before a slot is taken.
    if (path.empty()) return;
    // The entry must exist before the layout, which counts the entries to centre the row.
    elementalIcons.push_back({elementalType, slot, false});
    FadeSlot(slot, 1, FadeInSeconds, false);
    LayoutElementalIcons();
    LoadIconSprite(platform::Weak<platform::Image>(Slot(slot)), path).Forget();
}

void UIStatus::RemoveElementalIcon(ElementalType elementalType) {
    auto found = std::find_if(elementalIcons.begin(), elementalIcons.end(),
                              [elementalType](const ElementalIcon& icon) { return icon.elementalType == elementalType; });
    if (found == elementalIcons.end()) return;
    // The slot is copied first because erasing invalidates the iterator. The row is not laid out
    // here: the neighbours keep their places until the fade ends in Update.
    const int slot = found->index;
    elementalIcons.erase(found);
    FadeSlot(slot, 0, FadeOutSeconds, true);
}

UIStatus::ElementalIcon* UIStatus::GetElementalIcon(ElementalType elementalType) {
    for (auto& icon : elementalIcons)
        if (icon.elementalType == elementalType) return &icon;
    return nullptr;
}

// Only fade-outs count; a slot fading in already belongs to an icon.
bool UIStatus::IsSlotFading(int slot) const {
    return std::any_of(fades_.begin(), fades_.end(), [slot](const Fade& f) { return f.slot == slot && f.hideAtEnd; });
}

// A slot still fading out is taken only when no other is free; taking it ends that fade first.
int UIStatus::GetEmptyElementalSlot() const {
    int fadingFree = -1;
    for (int slot = 0; slot < static_cast<int>(elementalList.size()); ++slot) {
        const bool held = std::any_of(elementalIcons.begin(), elementalIcons.end(),
                                      [slot](const ElementalIcon& icon) { return icon.index == slot; });
        if (held) continue;
        if (!IsSlotFading(slot)) return slot;
        // The lowest fading slot is remembered as a fallback. The result stays -1 only when icons
        // hold every slot or there are no slots.
        if (fadingFree < 0) fadingFree = slot;
    }
    return fadingFree;
}

void UIStatus::LayoutElementalIcons() {
    const float count = static_cast<float>(elementalIcons.size());
    for (size_t i = 0; i < elementalIcons.size(); ++i) {
        platform::Image* image = Slot(elementalIcons[i].index);
        if (!image) continue;
        auto& position = image->gameObject()->localPosition;
        // Order in elementalIcons decides the place, not the slot number. Three icons sit at minus
        // one spacing, 0 and plus one spacing; two sit half a spacing either side of 0.
        position.x = (count - 1) * IconSpacing * -0.5f + static_cast<float>(i) * IconSpacing;
        position.z = 0;
    }
}

platform::Image* UIStatus::Slot(int index) const {
    return index >= 0 && static_cast<size_t>(index) < elementalList.size() ? elementalList[static_cast<size_t>(index)]
                                                                            : nullptr;
}

void UIStatus::FadeSlot(int slot, float to, float duration, bool hideAtEnd) {
    platform::Image* image = Slot(slot);
    if (!image) return;
    // One fade per slot is the rule. Dropping an old fade-out also cancels its hiding at the end,
    // which would otherwise switch off a reused slot.
    KillFade(slot);
    Show(image, true);
    // Starting from the current alpha avoids a jump: a fade-out cut short at 0.4 turns back from
    // 0.4.
    fades_.push_back({slot, image->color.a, to, duration, 0, hideAtEnd});
}

void UIStatus::KillFade(int slot) {
    std::erase_if(fades_, [slot](const Fade& f) { return f.slot == slot; });
}

// The fades advance on scaled time; a finished fade out hides its slot and lays the row out.
void UIStatus::Update() {
    if (fades_.empty()) return;
    const float dt = platform::Time::DeltaTime();
    bool relayout = false;
    for (size_t i = 0; i < fades_.size();) {
        Fade& fade = fades_[i];
        fade.elapsed += dt;
        // The cap at 1 keeps a long frame from overshooting the target, and a duration of 0
        // finishes in the first update.
        const float t = fade.duration > 0 ? std::min(fade.elapsed / fade.duration, 1.0f) : 1;
        platform::Image* image = Slot(fade.slot);
        // A fade from 0.4 to 1 stands at 0.7 halfway through.
        if (image) image->color.a = fade.from + (fade.to - fade.from) * t;
        if (t < 1) {
            ++i;
            continue;
        }
        if (fade.hideAtEnd && image) Show(image, false);
        relayout |= fade.hideAtEnd;
        // The index is not advanced, because the next fade has just moved into this place.
        fades_.erase(fades_.begin() + static_cast<long>(i));
    }
    // One layout after the loop closes the gaps of all the slots hidden this frame.
    if (relayout) LayoutElementalIcons();
}

}  // namespace game
