#pragma once
#include <memory>
#include <vector>

#include "battle/fx/FxItem.h"
#include "combat/ports/FxStore.h"
#include "platform/scene/Component.h"

namespace game {

// One effect store of the battle scene (a scene component): its template list by id, the items
// playing now and the played items waiting for reuse. Instance ids count from 1 and are never
// reused; -1 means nothing was played.
class SceneFxStore : public platform::Component, public FxStore {
public:
    std::vector<FxItemPtr> fxList;
    std::vector<FxItemPtr> playingFxList;
    std::vector<FxItemPtr> idleFxList;
    int idCounter = 0;

    int PlayFx(int id, platform::SceneObject* slotTrans) override;
    int PlayFx(int id, const platform::Vector3& position, platform::SceneObject* slotTrans) override;
    int PlayFx(int id, const platform::Vector3& position, const platform::Vector3& rotation,
               const platform::Vector3& scale, platform::SceneObject* slotTrans);
    platform::SceneObject* GetPlayingFx(int instanceId) override;
    void StopFx(int instanceId) override;
    void StopFx(platform::SceneObject* transform) override;
    void StopAllFx();
    FxItemPtr GetFxTemplate(int id) const;
    FxItemPtr GetPlayingItem(int instanceId) const;
    void CleanupPlayingFx(FxItem& fx);

    // Settings: "fxList" [{"id", "name", "autoDespawn", "audioName", "slot" (child path),
    // "template" (an inline template description)}].
    void Configure(const nlohmann::json& settings) override;
    // The effects' templates are the prototype's, parsed once, each under a holder of its own.
    void ConfigureLike(const platform::Component& prototype, const nlohmann::json& settings) override;
    void Start() override;

private:
    // The item to play: an idle one of that id, else a clone of the template; none (logged).
    FxItemPtr GetFxItem(int id, bool& reused);
    FxItemPtr GetCacheFxItem(int id);
    int Register(const FxItemPtr& item, bool reused);
    platform::SceneObject* ParentFor(const FxItem& item, platform::SceneObject* slotTrans);

    std::vector<std::pair<FxItemPtr, std::string>> slotPaths_;
};

}  // namespace game
