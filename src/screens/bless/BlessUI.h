#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/ports/EconomyScreens.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"
#include "shell/widgets/TextTimer.h"

namespace game {

struct MineFieldVo;

// One mine-field slot; its root is the focus button over the slot frame.
class BlessSlotComps : public Comps<BlessSlotComps> {
public:
    platform::Image* BackGlow = nullptr;
    platform::Image* Icon = nullptr;
    platform::Image* Glow = nullptr;
    platform::RectTransform* Vip = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Image* Focus = nullptr;
    platform::Slider* Slider_Upgrade = nullptr;
    platform::Image* Level = nullptr;
    platform::Image* Level_Full = nullptr;
    platform::Text* Text_Level = nullptr;
    platform::Text* Text_UpgradeProgress = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Slider* Slider_Time = nullptr;
    platform::Text* Text_FullTime = nullptr;
    platform::Text* Text_CurrentTime = nullptr;
    platform::Text* WorkingTips = nullptr;
    platform::Text* Text_TotalYield = nullptr;
    platform::Text* Text_CurrentYield = nullptr;
    platform::Button* BtnStart = nullptr;
    platform::Text* Text_Start = nullptr;
    platform::Button* BtnPick = nullptr;
    platform::Text* Text_Pick = nullptr;
    platform::RectTransform* LockContent = nullptr;
    platform::Image* LockIcon = nullptr;
    platform::Text* Text_UnLockTips = nullptr;
    platform::Button* BtnUnlock = nullptr;
    platform::Text* Text_Pick1 = nullptr;

    static const BindingTable<BlessSlotComps>& Table();
    platform::Button* RootButton() const { return transform ? transform->GetComponent<platform::Button>() : nullptr; }
};

class BlessUIComps : public Comps<BlessUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::RectTransform* MineField = nullptr;
    platform::RectTransform* Content0 = nullptr;
    platform::RectTransform* BlessSlot_3 = nullptr;
    platform::RectTransform* BlessSlot_0 = nullptr;
    platform::RectTransform* BlessSlot_1 = nullptr;
    platform::RectTransform* BlessSlot_2 = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Text* Text_BaseYield = nullptr;
    platform::Text* Text_YieldRateTips = nullptr;
    platform::Text* Text_FullTime = nullptr;
    platform::Text* VipTips = nullptr;
    platform::Text* Text_BlessCount = nullptr;
    platform::Button* Button_Vip = nullptr;
    platform::Button* Button_Bless = nullptr;
    platform::Text* Text_BlessCost = nullptr;
    platform::Button* Button_BlessAD = nullptr;

    static const BindingTable<BlessUIComps>& Table();
    // The popup's elements, then each slot's.
    void Init(platform::SceneObject* root);
    std::array<BlessSlotComps, 4> slots;
};

// The mine-field page of the home hall: four slots that start, count up, pick and unlock their
// fields, and for the field in focus an info panel with the paid and the triple blessing and the
// triple-blessing mode (a 4-hour cycle). The rules and yields are BlessController's; the screen
// advances a mining field's seconds once a second while it lives and saves at every start,
// unlock and hiding.
class BlessUI : public BaseUI, public BlessScreen {
public:
    static constexpr int SlotCount = 4;
    static constexpr int LvMax = 5;
    static constexpr float SliderAnimationDuration = 0.5f;
    static constexpr float AutoStartDelay = 3;
    static constexpr std::array<platform::Color, SlotCount> backGlows{
        platform::Color{1, 0.954f, 0, 1}, {0.476f, 0.91f, 1, 1}, {1, 0.727f, 0, 1}, {1, 0.727f, 0, 1}};
    static constexpr std::array<platform::Color, SlotCount> glows{
        platform::Color{0, 0.698f, 0.443f, 1}, {0.043f, 0.454f, 0.807f, 1}, {0.886f, 0.578f, 0.171f, 1},
        {0.886f, 0.578f, 0.171f, 1}};
    static inline const ComponentUIAttribute componentUI{"BlessUI", "Bless", false};

    void Init() override;
    // [the four fields, types 0 to 3]
    struct Args {
        std::vector<std::shared_ptr<MineFieldVo>> fields;
    };
    void SetData(const Args& args);
    void OnHide() override;
    void RefreshUI() override;
    void Close() override { CloseSelf(); }
    void UpdateStatsUI();

    std::unique_ptr<BlessUIComps> comps;
    std::vector<std::shared_ptr<MineFieldVo>> mineFieldVos;
    int currentSlot = -1;  // the slot in focus; none before the first configuration
    std::array<std::unique_ptr<TextTimer>, SlotCount> currentYieldTimers;

private:
    MineFieldVo& Field(int slot) { return *mineFieldVos[slot]; }
    BlessSlotComps& Slot(int slot) { return comps->slots[slot]; }
    void InitBlessSlots();
    void ConfigBlessSlots();
    void ConfigSlot(int slot);
    void StartTimer(int slot, int seconds);
    void StopTimer(int slot);
    void OnSlotTick(int slot);
    void SetWorkingTips(int slot);
    void UpdateYieldInfo(int slot);
    void UpdateYieldTimeProgress(int slot);
    void UpdateUpgradeProgress(int slot, bool snapping);
    void RefreshBlessSlotInfo(const MineFieldVo& field);
    void FocusBlessSlot(int slot);
    void StartMining(int slot);
    void OnStart(int slot);
    void OnPick(int slot);
    void OnUnlock(int slot);
    void DelayAutoStartMining(int slot);
    void ProcessBless(int multiple);
    void OnVip();
    void ProcessStartupVip();

    std::string text_;  // the one builder of the yield texts, redrawn every second
};

template <>
inline const ComponentUIAttribute* kComponentUI<BlessUI> = &BlessUI::componentUI;

}  // namespace game
