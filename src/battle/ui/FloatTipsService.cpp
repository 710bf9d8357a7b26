/*
 * Puts short combat texts on the canvas, over a unit or at a world point. The SpawnAndShow
 * overloads fill in defaults and start Show without waiting for it, while Spawn hands the placed
 * text to a caller that awaits it. Both routes run through Place, which waits for the template,
 * takes a pooled instance, fixes its start position and books its return. Texts sharing a world
 * position share a counter in statsDict, which staggers their heights.
 */
#include "battle/ui/FloatTipsService.h"

#include "platform/pool/ObjectPool.h"
#include "battle/ui/CanvasProjection.h"
#include "battle/ui/FloatTipsText.h"
#include "framework/assets/AssetManager.h"
#include "platform/assets/Template.h"
#include "platform/scene/SceneObject.h"

namespace game {

void FloatTipsService::SpawnAndShow(platform::SceneObject* avatarTrans, const std::string& text) {
    SpawnAndShow(avatarTrans, text, White, 0);
}

// The last number is a height offset here, whereas in the world point overload with four arguments
// it is the font scale.
void FloatTipsService::SpawnAndShow(platform::SceneObject* avatarTrans, const std::string& text,
                                    const Color& color, float yOffset) {
    if (!avatarTrans) return;
    Show(avatarTrans->Handle(), {}, true, yOffset, text, color, 1).Forget();
}

void FloatTipsService::SpawnAndShow(const platform::Vector3& worldPos, const std::string& text) {
    SpawnAndShow(worldPos, text, White, 1);
}

void FloatTipsService::SpawnAndShow(const platform::Vector3& worldPos, const std::string& text,
                                    const Color& color) {
    SpawnAndShow(worldPos, text, color, 1);
}

void FloatTipsService::SpawnAndShow(const platform::Vector3& worldPos, const std::string& text,
                                    const Color& color, float scale) {
    Show(nullptr, worldPos, false, 0, text, color, scale).Forget();
}

// The arguments are taken by value because the task can outlive its caller while the template
// loads. The unit is held weakly for the same reason, as it may be gone by then.
platform::Task<void> FloatTipsService::Show(platform::Weak<platform::SceneObject> avatarTrans,
                                            platform::Vector3 worldPos, bool atUnit, float yOffset,
                                            std::string text, Color color, float scale) {
    FloatTipsText* tips = atUnit ? co_await Place(avatarTrans, {}, yOffset) : co_await Place(nullptr, worldPos, 0);
    if (!tips) co_return;
    tips->SetColor(color);
    tips->scaleMultipler = scale;
    tips->SetText(text);
}

platform::Task<FloatTipsText*> FloatTipsService::Spawn(platform::SceneObject* avatarTrans, float yOffset) {
    return Place(avatarTrans ? avatarTrans->Handle() : nullptr, {}, yOffset);
}

platform::Task<FloatTipsText*> FloatTipsService::Spawn(const platform::Vector3& worldPos) {
    return Place(nullptr, worldPos, 0);
}

platform::Task<std::shared_ptr<platform::Template>> FloatTipsService::GetTemplate() {
    // A load that yields nothing leaves the member null, so the next text tries again.
    if (!template_) template_ = co_await AssetManager::Instance().GetTemplate(TemplatePath);
    co_return template_;
}

platform::Task<FloatTipsText*> FloatTipsService::Place(platform::Weak<platform::SceneObject> avatarTrans,
                                                       platform::Vector3 worldPos, float yOffset) {
    auto source = co_await GetTemplate();
    platform::SceneObject* instance = platform::ObjectPool::Spawn(source, CanvasProjection::Canvas(), false);
    auto* tips = instance ? instance->GetComponent<FloatTipsText>() : nullptr;
    if (!tips) co_return nullptr;
    tips->avatarTrans = avatarTrans;
    tips->worldPos = worldPos;
    tips->yOffset = yOffset;
    // The start position must be set before SetConfig(0), which adds the curve offsets to it for
    // the first visible frame.
    CalcStartLocalPos(*tips);
    tips->SetConfig(0);
    platform::ObjectPool::Despawn(instance, tips->duration);
    co_return tips;
}

void FloatTipsService::CalcStartLocalPos(FloatTipsText& tips) {
    // The unit's position is read after the template wait and stored as worldPos, so it also
    // becomes the stacking key.
    if (auto* unit = tips.avatarTrans.Get()) tips.worldPos = unit->Position();
    const platform::Vector3 projected = CanvasProjection::ToCanvas(
        {tips.worldPos.x + tips.offset.x, tips.worldPos.y + tips.offset.y, tips.worldPos.z + tips.offset.z});
    tips.startLocalPos = {projected.x, projected.y + tips.yOffset + StartLift, 0};
    const Key key{tips.worldPos.x, tips.worldPos.y, tips.worldPos.z};
    // The key compares floats exactly, so a unit that has moved at all starts a new stack. The
    // first use creates an entry with count 0 and sign 1.
    FloatStats& stats = statsDict[key];
    // The count is used before it is raised: the first text gets 0, the second -40 and the third
    // -80, which leaves the third 220 above the projected point when yOffset is 0.
    tips.startLocalPos.y += static_cast<float>(stats.dynamicPos * stats.sign) * StackStep;
    ++stats.dynamicPos;
    // Each text takes back its own step, so the count falls one by one; the entry itself stays in
    // the map at 0.
    timers_.Once(StackSeconds, [this, key] { --statsDict[key].dynamicPos; });
}

const FloatTipsService::FloatStats* FloatTipsService::Stats(const platform::Vector3& worldPos) const {
    auto found = statsDict.find({worldPos.x, worldPos.y, worldPos.z});
    return found == statsDict.end() ? nullptr : &found->second;
}

}  // namespace game
