/*
 * Animates one pooled text by sampling its curves over its duration. Configure stores the
 * settings, OnSpawned rewinds the animation for each new use, and Update calls SetConfig with the
 * elapsed share of the life. The text element is looked up when first needed, and its authored
 * font size is kept as the base for scaling.
 */
#include "battle/ui/FloatTipsText.h"

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
void FloatTipsText::Configure(const nlohmann::json& settings) {
    duration = settings.value("duration", 1.0f);
    if (auto found = settings.find("offset"); found != settings.end())
        offset = {found->value("x", 0.0f), found->value("y", 0.0f), found->value("z", 0.0f)};
    curves.clear();
    for (const auto& entry : settings.value("curves", nlohmann::json::array()))
        curves.push_back(TransformAnimationCurve::FromJson(entry));
    textPath_ = settings.value("text", "");
}

void FloatTipsText::Awake() { rectTrans = gameObject()->GetComponent<platform::RectTransform>(); }

platform::Text* FloatTipsText::TextElement() {
    if (!txtTips) {
        platform::SceneObject* holder = textPath_.empty() ? gameObject() : gameObject()->Find(textPath_);
        txtTips = holder ? holder->GetComponent<platform::Text>() : nullptr;
        if (txtTips) {
            txtTips->floating = true;
            // The base size is captured once, when the element is found. SetConfig overwrites
            // fontSize, so reading it again later would compound the scaling.
            _fontSize = static_cast<float>(txtTips->fontSize);
            _color = {txtTips->color.r, txtTips->color.g, txtTips->color.b, txtTips->color.a};
        }
    }
    return txtTips;
}

void FloatTipsText::OnSpawned() {
    TextElement();
    isActive = true;
    _curveIndex = 0;
    _elapsedTime = 0;
    // With no curves configured, alpha and scale evaluate to 0 and the text cannot be seen.
    _currentCurve = curves.empty() ? TransformAnimationCurve{} : curves.front();
    scaleMultipler = 1;
}

void FloatTipsText::OnDespawned() {
    avatarTrans = nullptr;
    isActive = false;
    scaleMultipler = 1;
}

void FloatTipsText::Update() {
    const float percent = normalizeTime();
    // Sampling comes before the time step, so a life begins at 0. With a duration of 1 and steps
    // of 0.4 it draws at 0, 0.4 and 0.8, then stops at 1.2. A duration of 0 keeps the share at 0.
    if (percent > 1 || !isActive) return;
    SetConfig(percent);
    _elapsedTime += platform::Time::DeltaTime();
}

void FloatTipsText::SetText(const std::string& text) {
    if (auto* element = TextElement()) element->text = text;
}

void FloatTipsText::SetColor(const Color& color) {
    _color = color;
    if (auto* element = TextElement()) element->color = {color.r, color.g, color.b, color.a};
}

void FloatTipsText::SetConfig(float percent) {
    auto* element = TextElement();
    if (!element) return;
    // The curve replaces the alpha given to SetColor; only red, green and blue last.
    _color.a = _currentCurve.alpha.Evaluate(percent);
    element->color = {_color.r, _color.g, _color.b, _color.a};
    // The cast drops the fraction: a base of 30 at scale 1.25 gives 37.
    element->fontSize = static_cast<int>(_currentCurve.scale.Evaluate(percent) * scaleMultipler * _fontSize);
    if (rectTrans)
        rectTrans->anchoredPosition = {startLocalPos.x + _currentCurve.movementX.Evaluate(percent),
                                       startLocalPos.y + _currentCurve.movementY.Evaluate(percent)};
}

}  // namespace game
