#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "combat/ports/CombatFloatTips.h"
#include "framework/core/OwnedTimers.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace platform {
class Template;
}

namespace game {

class FloatTipsText;

// The floating combat texts of the battle: each spawn takes a text from the pool under the combat
// canvas, places it 300 canvas units above the projected point (lower by 40 for every text that
// started at the same world position within the last 0.2 s) and gives it back after its duration
// on real time, so texts go home at time scale 0 too.
class FloatTipsService : public CombatFloatTips {
public:
    struct FloatStats {
        int dynamicPos = 0;
        int sign = 1;
    };

    static constexpr const char* TemplatePath = "Prefabs/UI/Components/CombatFloatTips.prefab";
    static constexpr float StartLift = 300;
    static constexpr float StackStep = -40;
    static constexpr float StackSeconds = 0.2f;

    void SpawnAndShow(platform::SceneObject* avatarTrans, const std::string& text) override;
    void SpawnAndShow(platform::SceneObject* avatarTrans, const std::string& text, const Color& color,
                      float yOffset) override;
    void SpawnAndShow(const platform::Vector3& worldPos, const std::string& text) override;
    void SpawnAndShow(const platform::Vector3& worldPos, const std::string& text, const Color& color) override;
    void SpawnAndShow(const platform::Vector3& worldPos, const std::string& text, const Color& color,
                      float scale) override;

    platform::Task<FloatTipsText*> Spawn(platform::SceneObject* avatarTrans, float yOffset);
    platform::Task<FloatTipsText*> Spawn(const platform::Vector3& worldPos);
    // The text template, loaded once on first use; a test may hand one in instead.
    platform::Task<std::shared_ptr<platform::Template>> GetTemplate();
    void SetTemplate(std::shared_ptr<platform::Template> source) { template_ = std::move(source); }

    const FloatStats* Stats(const platform::Vector3& worldPos) const;

private:
    using Key = std::tuple<float, float, float>;
    static constexpr Color White{1, 1, 1, 1};

    platform::Task<void> Show(platform::Weak<platform::SceneObject> avatarTrans, platform::Vector3 worldPos,
                              bool atUnit, float yOffset, std::string text, Color color, float scale);
    platform::Task<FloatTipsText*> Place(platform::Weak<platform::SceneObject> avatarTrans,
                                         platform::Vector3 worldPos, float yOffset);
    void CalcStartLocalPos(FloatTipsText& tips);

    std::shared_ptr<platform::Template> template_;
    std::map<Key, FloatStats> statsDict;
    OwnedTimers timers_;
};

}  // namespace game
