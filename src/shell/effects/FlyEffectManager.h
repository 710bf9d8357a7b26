#pragma once
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/async/Task.h"
#include "platform/core/Vector.h"
#include "platform/tween/Sequence.h"
#include "shell/effects/FlyEffect.h"

namespace platform {
class Camera;
}

namespace game {

// The reward fly-in: icons scatter from where a reward was granted and fly along a curve to a
// target, on real time. Positions are local to the dynamic canvas of the UI configuration. The
// returned length lets the caller credit the reward when the icons arrive.
class FlyEffectManager : public Singleton<FlyEffectManager> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Components/FlyEffect.prefab";
    static constexpr const char* kGoldSprite = "Sprites/Common/reward_icon_gold.png";
    static constexpr const char* kGemSprite = "Sprites/Common/reward_icon_gem.png";
    static constexpr const char* kPowerSprite = "Sprites/Common/reward_icon_energy.png";

    // Starts the loads of the icon template and the three sprites, once.
    void Init() override;
    // beginPos and endPos are world positions of UI elements; yields the seconds the fly-in takes.
    float PlayFlyEffect(FlyEffectType type, platform::Vector3 beginPos, platform::Vector3 endPos, int cnt,
                        bool fixedCount, const std::string& otherUrl);
    float PlayFlyEffect(FlyEffectType type, platform::Vector2 beginPos, platform::Vector2 endPos, int cnt,
                        bool fixedCount, const std::string& otherUrl);
    static platform::Vector2 WorldPosToUiLocalPos(platform::Vector3 worldPos, const platform::Camera* camera);

    std::shared_ptr<platform::Template> flyEffectTemplate;
    std::shared_ptr<platform::Sprite> goldSprite;
    std::shared_ptr<platform::Sprite> gemSprite;
    std::shared_ptr<platform::Sprite> powerSprite;
    bool hasInit = false;
    // Done once the template and the sprites have arrived.
    platform::Task<void> loading;

private:
    friend class Singleton<FlyEffectManager>;
    FlyEffectManager() = default;

    platform::Task<void> Load();
    std::shared_ptr<platform::Sequence> GetFlyEffectSeq(FlyEffectType type, platform::Vector2 begin,
                                                        platform::Vector2 end, int cnt, const std::string& otherUrl);
    std::shared_ptr<platform::Sequence> IconSequence(platform::SceneObject* icon, platform::Vector2 begin,
                                                     platform::Vector2 end, int cnt);
    void SetIcon(FlyEffect& effect, FlyEffectType type, const std::string& otherUrl) const;
    static std::vector<platform::Vector3> GetPath(platform::Vector3 start, platform::Vector3 finish);
};

}  // namespace game
