/*
 * Spawns pooled icons on the dynamic canvas and animates them from one point to another. Init
 * loads the template and sprites into shared members, and PlayFlyEffect reads them, so the loading
 * task should be done before the first effect. World positions are converted to canvas positions
 * first; then GetFlyEffectSeq gives each icon its own sequence and joins them into one outer
 * sequence, whose length is returned. An icon goes back to the pool when its own sequence
 * completes.
 */
#include "shell/effects/FlyEffectManager.h"

#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Random.h"
#include "platform/input/Camera.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPoints.h"
#include "shell/ports/IAppServices.h"
#include "shell/ui/UIConfig.h"

namespace game {
namespace {

constexpr float kDepth = -100;
// One icon takes 0.1 + 0.01 + 0.6 = 0.71 seconds before its stagger delay; the turn runs inside
// the flight and adds nothing.
constexpr float kScatterSeconds = 0.1f;
constexpr float kPause = 0.01f;
constexpr float kFlySeconds = 0.6f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kStagger = 0.01f;

// The result is dereferenced unchecked, so the application services and their UI configuration
// must exist before an effect is played.
UIConfig& Config() { return *Port<IAppServices>::Get().GetUIConfig(); }

platform::SceneObject* DynamicCanvas() { return Config().DynamicCanvas()->gameObject(); }

}  // namespace

void FlyEffectManager::Init() {
    if (hasInit) return;
    // Set before the load begins, so a second call while it is still running does not start
    // another.
    hasInit = true;
    loading = Load();
    loading.Forget();
}

platform::Task<void> FlyEffectManager::Load() {
    auto& assets = AssetManager::Instance();
    // A template assigned before Init is used as it is. The requests are all made before the first
    // wait.
    auto prefab = flyEffectTemplate ? platform::Task<std::shared_ptr<platform::Template>>::FromResult(flyEffectTemplate)
                                    : assets.GetTemplate(kTemplatePath);
    auto gold = assets.GetSprite(kGoldSprite);
    auto gem = assets.GetSprite(kGemSprite);
    auto power = assets.GetSprite(kPowerSprite);
    flyEffectTemplate = co_await prefab;
    goldSprite = co_await gold;
    gemSprite = co_await gem;
    powerSprite = co_await power;
}

platform::Vector2 FlyEffectManager::WorldPosToUiLocalPos(platform::Vector3 worldPos, const platform::Camera* camera) {
    // Goes by way of screen pixels: the given camera projects the world point, then the UI camera
    // maps the pixel into the canvas rectangle.
    const platform::Vector2 screen = platform::UiPoints::WorldToScreenPoint(camera, worldPos);
    platform::Vector2 local;
    auto* rect = DynamicCanvas()->GetComponent<platform::RectTransform>();
    if (rect) platform::UiPoints::ScreenPointToLocalPointInRectangle(*rect, screen, Config().UICamera(), local);
    return local;
}

float FlyEffectManager::PlayFlyEffect(FlyEffectType type, platform::Vector3 beginPos, platform::Vector3 endPos, int cnt,
                                      bool fixedCount, const std::string& otherUrl) {
    const platform::Camera* camera = Config().UICamera();
    return PlayFlyEffect(type, WorldPosToUiLocalPos(beginPos, camera), WorldPosToUiLocalPos(endPos, camera), cnt,
                         fixedCount, otherUrl);
}

float FlyEffectManager::PlayFlyEffect(FlyEffectType type, platform::Vector2 beginPos, platform::Vector2 endPos, int cnt,
                                      bool /*fixedCount: the count is cnt either way*/, const std::string& otherUrl) {
    return GetFlyEffectSeq(type, beginPos, endPos, cnt, otherUrl)->Duration(false);
}

void FlyEffectManager::SetIcon(FlyEffect& effect, FlyEffectType type, const std::string& otherUrl) const {
    platform::Image* icon = effect.Icon();
    if (!icon) return;
    switch (type) {
        case FlyEffectType::Gold: icon->sprite = goldSprite; break;
        case FlyEffectType::Gem: icon->sprite = gemSprite; break;
        case FlyEffectType::Power: icon->sprite = powerSprite; break;
        // This sprite is filled in asynchronously, and the returned flight time does not wait for
        // it.
        case FlyEffectType::Other: UIUtils::FillSpriteAsync(icon, otherUrl); break;
    }
}

std::vector<platform::Vector3> FlyEffectManager::GetPath(platform::Vector3 start, platform::Vector3 finish) {
    const float r = platform::Random::Range(-0.2f, 0.2f);
    // The middle point is moved sideways by at most 0.2 * 5.4 = 1.08 units, so icons do not all
    // follow one line. From x 0 to x 100 it lies between 48.92 and 51.08. The start is not in the
    // list, because the path runs from where the icon then is.
    platform::Vector3 middle{(start.x + finish.x) / 2 + r * 5.4f, (start.y + finish.y) / 2, (start.z + finish.z) / 2};
    return {middle, finish};
}

std::shared_ptr<platform::Sequence> FlyEffectManager::IconSequence(platform::SceneObject* icon, platform::Vector2 begin,
                                                                   platform::Vector2 end, int cnt) {
    icon->localPosition = {end.x, end.y, 0};
    // Read back from the icon placed at the end point; the icon is then moved to the start before
    // it is shown.
    const platform::Vector3 finish{icon->localPosition.x, icon->localPosition.y, kDepth};
    icon->localPosition = {begin.x, begin.y, 0};
    icon->localPosition.z = kDepth;
    icon->SetActive(true);
    const auto path = GetPath({begin.x, begin.y, kDepth}, finish);
    platform::Vector2 scatter = begin;
    // A single icon stays at the start for the scatter step. Several spread over an ellipse 500
    // wide and 200 high to each side, centred 50 above the start: from (0, 0), u = (0.5, -0.5)
    // gives (250, -50).
    if (cnt != 1) {
        const platform::Vector2 u = platform::Random::InsideUnitCircle();
        scatter = {begin.x + 500 * u.x, begin.y + 50 + 200 * u.y};
    }
    auto sequence = platform::Tweens::Sequence();
    sequence->Append(platform::Tweens::LocalMove(icon, {scatter.x, scatter.y, kDepth}, kScatterSeconds));
    sequence->AppendInterval(kPause);
    sequence->Append(platform::Tweens::LocalPath(icon, path, kFlySeconds, platform::PathType::CatmullRom, 10)
                         ->SetEase(platform::Ease::InSine));
    sequence->Join(platform::Tweens::Scale(icon, 0.5f, kFlySeconds)->SetEase(platform::Ease::InBack));
    // A full circle ends at the angle it began with, so the mode must allow 360 degrees or the
    // icon would take the short way and not turn.
    sequence->Join(platform::Tweens::LocalRotate(icon, {0, 360, 0}, kTurnSeconds, platform::RotateMode::FastBeyond360)
                       ->SetEase(platform::Ease::Linear));
    return sequence;
}

std::shared_ptr<platform::Sequence> FlyEffectManager::GetFlyEffectSeq(FlyEffectType type, platform::Vector2 begin,
                                                                      platform::Vector2 end, int cnt,
                                                                      const std::string& otherUrl) {
    auto outer = platform::Tweens::Sequence();
    outer->SetUpdate(true);
    for (int i = 0; i < cnt; ++i) {
        platform::SceneObject* icon = platform::ObjectPool::Spawn(flyEffectTemplate, DynamicCanvas());
        if (!icon) break;  // no template: logged by the pool
        if (auto* effect = icon->GetComponent<FlyEffect>()) SetIcon(*effect, type, otherUrl);
        auto sequence = IconSequence(icon, begin, end, cnt);
        // Icons leave one after another: the first has no delay, the sixth waits 0.05 seconds.
        sequence->SetDelay(kStagger * static_cast<float>(i));
        // The icon may be destroyed before its sequence completes, so it is held weakly and
        // returned only if it still lives.
        platform::Weak<platform::SceneObject> spawned(icon);
        sequence->OnComplete([spawned] {
            if (auto* live = spawned.Get()) platform::ObjectPool::Despawn(live);
        });
        outer->Join(sequence);
    }
    return outer;
}

}  // namespace game
