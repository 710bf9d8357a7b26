/*
 * Plays effects by id and keeps track of the running ones. A play takes an idle item or clones the
 * list entry, lets it spawn its instance under a chosen parent, then registers it under a new
 * instance id that callers use to find or stop it. The item's despawn callback moves it from the
 * playing list to the idle list, where the next play of that id picks it up. Start resolves the
 * slot paths that the configure step collected, so default slots work only after it.
 */
#include "battle/fx/SceneFxStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/Template.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {


const platform::Vector3 Zero{};

}  // namespace

void SceneFxStore::Configure(const nlohmann::json& settings) { ConfigureLike(*this, settings); }

void SceneFxStore::ConfigureLike(const platform::Component& prototype, const nlohmann::json& settings) {
    const auto* parsed = dynamic_cast<const SceneFxStore*>(&prototype);
    // Another store given as prototype lends its parsed list. When Configure passes this store
    // itself, `made` stays empty and the templates are read from the settings.
    const std::vector<FxItemPtr> made = parsed && parsed != this ? parsed->fxList : std::vector<FxItemPtr>{};
    fxList.clear();
    slotPaths_.clear();
    // The list is walked where it stands: a copy would copy every effect's template with it.
    static const nlohmann::json kNoList = nlohmann::json::array();
    const auto list = settings.find("fxList");
    for (const auto& entry : list == settings.end() ? kNoList : *list) {
        auto item = std::make_shared<FxItem>();
        item->id = platform::JsonInput::ToInteger<int>(entry.at("id"));
        item->name = entry.value("name", "");
        item->autoDespawn = entry.value("autoDespawn", false);
        item->audioName = entry.value("audioName", "");
        const size_t index = fxList.size();
        // Entries match by position, not by id: entry 2 here takes the template of the prototype's
        // entry 2, so both lists need the same order.
        if (index < made.size() && made[index]->fxTemplate)
            item->fxTemplate = made[index]->fxTemplate->Alias(item->name);
        else if (auto found = entry.find("template"); found != entry.end())
            item->fxTemplate = platform::Template::Read(*found, "FxStore", item->name);
        if (auto slot = entry.value("slot", ""); !slot.empty()) slotPaths_.emplace_back(item, slot);
        fxList.push_back(std::move(item));
    }
}

// Default slots are children of the scene, found once the scene is built.
void SceneFxStore::Start() {
    // A path that finds nothing leaves the slot empty, and ParentFor then falls back to the
    // store's own object.
    for (auto& [item, path] : slotPaths_)
        if (platform::SceneObject* slot = gameObject()->Find(path)) item->slotTrans = slot->Handle();
}

FxItemPtr SceneFxStore::GetFxTemplate(int id) const {
    auto found = std::find_if(fxList.begin(), fxList.end(), [id](const FxItemPtr& item) { return item->id == id; });
    return found == fxList.end() ? nullptr : *found;
}

// Takes the item out of the idle list, so two plays of one id cannot share it. The pointer is
// copied before the erase drops the list's reference.
FxItemPtr SceneFxStore::GetCacheFxItem(int id) {
    auto found =
        std::find_if(idleFxList.begin(), idleFxList.end(), [id](const FxItemPtr& item) { return item->id == id; });
    if (found == idleFxList.end()) return nullptr;
    FxItemPtr item = *found;
    idleFxList.erase(found);
    return item;
}

FxItemPtr SceneFxStore::GetFxItem(int id, bool& reused) {
    reused = false;
    if (FxItemPtr cached = GetCacheFxItem(id)) {
        reused = true;
        return cached;
    }
    if (FxItemPtr source = GetFxTemplate(id)) return source->Clone();
    GAME_LOG_ERROR("PlayFx，FxList中fx为null，id: " + std::to_string(id));
    return nullptr;
}

platform::SceneObject* SceneFxStore::ParentFor(const FxItem& item, platform::SceneObject* slotTrans) {
    if (slotTrans) return slotTrans;
    if (auto* slot = item.slotTrans.Get()) return slot;
    return gameObject();
}

int SceneFxStore::PlayFx(int id, platform::SceneObject* slotTrans) { return PlayFx(id, Zero, slotTrans); }

int SceneFxStore::PlayFx(int id, const platform::Vector3& position, platform::SceneObject* slotTrans) {
    bool reused = false;
    FxItemPtr item = GetFxItem(id, reused);
    if (!item) {
        GAME_LOG_ERROR("fx为null， id: " + std::to_string(id));
        return -1;
    }
    // Register tests the instance this call spawns, so the play has to come first.
    item->Play(position, ParentFor(*item, slotTrans));
    const int instanceId = Register(item, reused);
    if (instanceId > 0)
        GAME_LOG("2 GetPlayingFx PlayFx id: " + std::to_string(id) + " inst: " + std::to_string(instanceId));
    return instanceId;
}

int SceneFxStore::PlayFx(int id, const platform::Vector3& position, const platform::Vector3& rotation,
                         const platform::Vector3& scale, platform::SceneObject* slotTrans) {
    bool reused = false;
    FxItemPtr item = GetFxItem(id, reused);
    if (!item) {
        GAME_LOG_ERROR("fx为null， id: " + std::to_string(id));
        return -1;
    }
    item->Play(position, rotation, scale, ParentFor(*item, slotTrans));
    return Register(item, reused);
}

// A play whose pool spawn gave no instance is not recorded: the item waits idle again and the
// caller gets -1, so nothing stays "playing" without an instance.
int SceneFxStore::Register(const FxItemPtr& item, bool reused) {
    if (!item->fxInstance) {
        GAME_LOG_ERROR("PlayFx: no instance of fx id " + std::to_string(item->id));
        // An item taken from the idle list goes back there; a fresh clone is in no list and is
        // dropped.
        if (reused) idleFxList.push_back(item);
        return -1;
    }
    item->despawnCallback = [this](FxItem& fx) { CleanupPlayingFx(fx); };
    // A reused item gets a new id too: one played as 3 and later as 7 no longer answers to 3, so a
    // late StopFx(3) leaves the second play alone.
    item->instanceId = ++idCounter;
    playingFxList.push_back(item);
    return item->instanceId;
}

platform::SceneObject* SceneFxStore::GetPlayingFx(int instanceId) {
    FxItemPtr item = GetPlayingItem(instanceId);
    return item ? item->fxInstance.Get() : nullptr;
}

FxItemPtr SceneFxStore::GetPlayingItem(int instanceId) const {
    auto found = std::find_if(playingFxList.begin(), playingFxList.end(),
                              [instanceId](const FxItemPtr& item) { return item->instanceId == instanceId; });
    return found == playingFxList.end() ? nullptr : *found;
}

void SceneFxStore::StopFx(int instanceId) {
    GAME_LOG("StopFx instanceId: " + std::to_string(instanceId));
    if (FxItemPtr item = GetPlayingItem(instanceId)) item->Stop();
}

// Stops effects whose instance is a direct child of `transform`. A stop can remove items through
// CleanupPlayingFx, so the walk runs backwards and checks the index again in case several went;
// the local pointer keeps the item alive meanwhile.
void SceneFxStore::StopFx(platform::SceneObject* transform) {
    for (size_t i = playingFxList.size(); i-- > 0;) {
        if (i >= playingFxList.size()) continue;
        FxItemPtr item = playingFxList[i];
        platform::SceneObject* instance = item->fxInstance.Get();
        if (!instance || instance->Parent() != transform) continue;
        GAME_LOG("StopFx transform: " + transform->Name() + " playingFxList[i] instid: " +
                 std::to_string(item->instanceId) + " id: " + std::to_string(item->id));
        item->Stop();
    }
}

void SceneFxStore::StopAllFx() {
    // Walks a copy because stops may change playingFxList. The idle list is emptied last, since
    // stops can add to it; the next play of an id then starts from a clone.
    auto playing = playingFxList;
    for (auto& item : playing) item->Stop();
    playingFxList.clear();
    idleFxList.clear();
}

// Matches by address. An item no longer in the playing list is ignored, so a second call cannot
// make it idle twice.
void SceneFxStore::CleanupPlayingFx(FxItem& fx) {
    GAME_LOG("CleanupPlayingFx instid: " + std::to_string(fx.instanceId) + " id: " + std::to_string(fx.id));
    auto found = std::find_if(playingFxList.begin(), playingFxList.end(),
                              [&fx](const FxItemPtr& item) { return item.get() == &fx; });
    if (found == playingFxList.end()) return;
    idleFxList.push_back(*found);
    playingFxList.erase(found);
}

}  // namespace game
