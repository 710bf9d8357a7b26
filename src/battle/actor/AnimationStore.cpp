/*
 * Turns a model's settings into lists of shared clip transitions and plays the chosen entry on the
 * object's animation player. Configure fills the lists and indexes, Awake finds the player, and
 * the Play functions need both: a failed lookup gives null, which Play hands on as a null state
 * instead of failing.
 */
#include "battle/actor/AnimationStore.h"

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {


// A missing key gives an empty list. An entry must have "clip", since at() throws without it,
// while "fade" and "speed" fall back to 0.25 and 1.
AnimationStore::ClipList ReadList(const nlohmann::json& settings, const char* key) {
    AnimationStore::ClipList list;
    auto found = settings.find(key);
    if (found == settings.end()) return list;
    for (const auto& entry : *found) {
        auto transition = std::make_shared<platform::ClipTransition>();
        transition->clip = entry.at("clip").get<std::string>();
        transition->fadeDuration = entry.value("fade", 0.25f);
        transition->speed = entry.value("speed", 1.0f);
        list.push_back(std::move(transition));
    }
    return list;
}

}  // namespace

ClipTransitionPtr AnimationStore::Select(const ClipList& list, int index, const char* listName) {
    // The sign is tested before the cast, because a negative index cast to size_t would become a
    // huge number. With three entries, 0 to 2 are found; 3 or -1 is logged and gives null.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    GAME_LOG_ERROR(std::string("AnimationStore: no entry ") + std::to_string(index) + " in " + listName +
                   " of " + std::to_string(list.size()));
    return nullptr;
}

void AnimationStore::Awake() { _animationPlayer = gameObject()->GetComponent<platform::AnimationPlayer>(); }

ClipStatePtr AnimationStore::Play(const ClipTransitionPtr& transition) {
    return transition && _animationPlayer ? _animationPlayer->Play(*transition) : nullptr;
}

ClipStatePtr AnimationStore::Play(const ClipTransitionPtr& transition, float fadeDuration, platform::FadeMode mode) {
    return transition && _animationPlayer ? _animationPlayer->Play(*transition, fadeDuration, mode) : nullptr;
}

ClipStatePtr AnimationStore::PlaySkill(int index) { return Play(Select(SkillClipList, index, "SkillClipList")); }

ClipStatePtr AnimationStore::PlaySkill(int index, float fadeDuration, platform::FadeMode mode) {
    return Play(Select(SkillClipList, index, "SkillClipList"), fadeDuration, mode);
}

// Replaces all the lists, so transitions handed out earlier stay with their holders but are no
// longer selected. Indexes are not checked against the lists here; a bad one shows up when Select
// is called.
void AnimationStore::Configure(const nlohmann::json& settings) {
    IdleClipList = ReadList(settings, "IdleClipList");
    WalkClipList = ReadList(settings, "WalkClipList");
    RunClipList = ReadList(settings, "RunClipList");
    AttackClipList = ReadList(settings, "AttackClipList");
    DieClipList = ReadList(settings, "DieClipList");
    DizzyClipList = ReadList(settings, "DizzyClipList");
    DamagedClipList = ReadList(settings, "DamagedClipList");
    SkillClipList = ReadList(settings, "SkillClipList");
    _idleClipIndex = settings.value("_idleClipIndex", 0);
    _walkClipIndex = settings.value("_walkClipIndex", 0);
    _runClipIndex = settings.value("_runClipIndex", 0);
    _attackClipIndex = settings.value("_attackClipIndex", 0);
    _dieClipIndex = settings.value("_dieClipIndex", 0);
    _dizzyClipIndex = settings.value("_dizzyClipIndex", 0);
    _damagedClipIndex = settings.value("_damagedClipIndex", 0);
    _skillClipIndex = settings.value("_skillClipIndex", 0);
}

}  // namespace game
