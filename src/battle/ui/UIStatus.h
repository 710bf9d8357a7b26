#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/pool/PoolHandler.h"
#include "combat/gauge/AttachmentData.h"
#include "config/enums/GameEnums.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
class Slider;
class Text;
}  // namespace platform

namespace game {



// A combatant's status bar on the combat canvas: the health or the shield slider, the anger
// slider with its text, grey and lit stars, and a centred row of icons of the element gauges on
// the unit, fading in and out as gauges come and go. The actor pushes every value into it.
class UIStatus : public platform::Component, public platform::PoolHandler {
public:
    struct ElementalIcon {
        ElementalType elementalType = ElementalType::Physical;
        int index = 0;
        bool fading = false;
    };

    platform::Slider* hpSlider = nullptr;
    platform::Slider* shieldSlider = nullptr;
    std::vector<platform::Image*> starGrayList;
    std::vector<platform::Image*> starLightList;
    platform::Slider* skillSlider = nullptr;
    platform::Text* txtAnger = nullptr;
    int _maxStar = 0;
    int _currentStar = 0;
    std::vector<platform::Image*> elementalList;
    std::vector<ElementalIcon> elementalIcons;

    static constexpr float FadeInSeconds = 0.2f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float IconSpacing = 50;

    void Update() override;
    // Settings: child paths of "hpSlider", "shieldSlider", "skillSlider", "txtAnger", and lists of
    // child paths "starGrayList", "starLightList", "elementalList".
    void Configure(const nlohmann::json& settings) override;

    void Reset();
    void Cleanup();
    void SetStatusEnabled(bool value);
    void UpdateHealth(float percent);
    void UpdateShield(float percent);
    void SwitchSlideBar(bool showShieldBar);
    void ConfigAnger(float maxAnger, int currentAnger);
    void UpdateAnger(int currentAnger);
    void UpdateGrayStar(int maxStar);
    void UpdateLightStar(int star);
    // Throws std::out_of_range "配置的星星数超过5个" with fewer grey stars than `maxStar`.
    void ConfigStars(int maxStar, int starLightCount);

    void OnAddAttachmentData(const AttachmentDataPtr& attachmentData);
    void OnRemoveAttachmentData(const AttachmentDataPtr& attachmentData);
    void AddElementalIcon(ElementalType elementalType);
    void RemoveElementalIcon(ElementalType elementalType);
    ElementalIcon* GetElementalIcon(ElementalType elementalType);
    // The lowest slot no shown icon holds and no icon fades out of; -1 when there is none.
    int GetEmptyElementalSlot() const;
    void LayoutElementalIcons();
    bool IsSlotFading(int slot) const;

private:
    struct Fade {
        int slot = -1;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        bool hideAtEnd = false;
    };

    void Bind();
    platform::Image* Slot(int index) const;
    void FadeSlot(int slot, float to, float duration, bool hideAtEnd);
    void KillFade(int slot);
    static void ShowImages(const std::vector<platform::Image*>& images, int count);

    std::string hpPath_, shieldPath_, skillPath_, angerTextPath_;
    std::vector<std::string> grayPaths_, lightPaths_, slotPaths_;
    bool bound_ = false;
    std::vector<Fade> fades_;
};

}  // namespace game
