/*
 * Shows a single pooled ring under a given object while the player is unguided. LoadResources must
 * run before Show, which does nothing without the template.
 */
#include "screens/stage/GuideCircle.h"

#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "platform/pool/ObjectPool.h"
#include "progression/manager/PlayerManager.h"

namespace game {
namespace {
bool WasGuided() { return PlayerManager::Instance().PlayerVo->wasBattleGuided; }
}  // namespace

platform::Task<void> GuideCircle::LoadResources() {
    if (!WasGuided()) guidePrefab_ = co_await AssetManager::Instance().GetTemplate(ResConsts::Guide);
}

void GuideCircle::Show(platform::SceneObject* parent) {
    if (IsShown() || WasGuided() || !guidePrefab_ || !parent) return;
    platform::SceneObject* ring = platform::ObjectPool::Spawn(guidePrefab_, parent);
    if (!ring) return;
    // The ring is centred on its parent.
    ring->localPosition = {0, 0, 0};
    // A weak reference: if the ring is destroyed along with its parent, nothing here dangles.
    fxCircleInst = platform::Weak<platform::SceneObject>(ring);
}

void GuideCircle::Remove() {
    if (!IsShown()) return;
    platform::ObjectPool::Despawn(fxCircleInst.Get());
    fxCircleInst = {};
}

}  // namespace game
