#pragma once
#include <memory>
#include <vector>

#include "framework/events/EventSubscription.h"
#include "platform/assets/Material.h"
#include "platform/assets/Template.h"
#include "platform/core/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/player/PlayerVo.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class MainController;

// The wallet bar: gold, gems and power with a "+" button each; its icons are the fly-in targets.
class StatsUIComps : public Comps<StatsUIComps> {
public:
    platform::Button* btnAddPower = nullptr;
    platform::Text* txtPower = nullptr;
    platform::RectTransform* PowerIcon = nullptr;
    platform::Button* btnAddGold = nullptr;
    platform::Text* txtGold = nullptr;
    platform::RectTransform* GoldIcon = nullptr;
    platform::Button* btnAddGem = nullptr;
    platform::Text* txtGem = nullptr;
    platform::RectTransform* GemIcon = nullptr;

    static const BindingTable<StatsUIComps>& Table();
};

// The guide ring that points at the stage button.
class GuideComps : public Comps<GuideComps> {
public:
    platform::Image* Ring = nullptr;

    static const BindingTable<GuideComps>& Table();
};

class MainUIComps : public Comps<MainUIComps> {
public:
    platform::RectTransform* Background = nullptr;
    platform::RectTransform* Top = nullptr;
    platform::RectTransform* TopContent = nullptr;
    platform::RectTransform* StatsUINode = nullptr;  // the wallet bar's node; its elements in StatsUI
    platform::Button* Button_Settings = nullptr;
    platform::Button* Button_Task = nullptr;
    platform::Button* Button_Daliy = nullptr;
    platform::RectTransform* Bottom = nullptr;
    platform::Button* Button_Bless = nullptr;
    platform::Image* Icon_Bless = nullptr;
    platform::Button* Button_Inventory = nullptr;
    platform::Image* Icon_Equip = nullptr;
    platform::Button* Button_Stage = nullptr;
    platform::Image* Icon_Battle = nullptr;
    platform::Button* Button_Shop = nullptr;
    platform::Image* Icon_Shop = nullptr;
    platform::Button* Button_Forge = nullptr;
    platform::Image* Icon_Forge = nullptr;
    platform::RectTransform* Content = nullptr;
    StatsUIComps StatsUI;

    static const BindingTable<MainUIComps>& Table();
    void Init(platform::SceneObject* root);
};

// The home screen over the hall's feature screens: the top bar with the wallet bar and the
// settings, task and daily-bonus buttons, the bottom bar with one button per feature screen, the
// background, and a guide ring on the stage button until the player's first fight.
class MainUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"MainUI", "Main", false};
    static constexpr const char* kOutlineMaterialPath = "Mats/UI/SpriteOutline.mat";
    static constexpr const char* kGuidePath = "Prefabs/UI/Components/Guide.prefab";
    static constexpr float kIconCaptureDelay = 0.2f;

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [stageMode]
    struct Args {
        bool stageMode = false;
    };
    void SetData(const Args& args);
    void OnShow() override;

    StatsUIComps* StatsUI() { return comps ? &comps->StatsUI : nullptr; }
    platform::Vector3 bagIconPosition() const;
    void ProcessClickAnimation(int screenIndex);
    void CheckBattleBeGuide();
    void ProcessBattleBeGuide();
    void OnWalletUpdated(WalletType type);
    void SetStatsUI();
    void SetModelStatus(bool) {}
    void RefreshUseInfo() {}
    // The bar heights for the screen's aspect: 200 from an aspect of 0.5 up, else 340.
    void AdjustLayoutPos();

    std::unique_ptr<MainUIComps> comps;
    bool stageMode = false;
    platform::Vector3 goldIconPosition, gemIconPosition, powerIconPosition;
    std::vector<platform::Button*> mainButtons;
    std::vector<platform::Image*> mainIcons;
    std::shared_ptr<platform::Material> spriteOutlineMat;
    std::shared_ptr<platform::Template> guidePrefab;
    platform::Weak<platform::SceneObject> guide;

private:
    MainController& Controller() const;
    void Wire(platform::Button* button, const char* event, std::function<void()> action, bool delay = false);
    void CaptureIconPositions();

    // The player's wallet, heard for the screen's life.
    EventSubscription<WalletType> walletSubscription_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<MainUI> = &MainUI::componentUI;

}  // namespace game
