#pragma once
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class Switch;
struct RuneVo;

// One rune card (an offer of the rune pick, the card of the rune detail); its root is the tap
// target.
class RuneDetailCellComps : public Comps<RuneDetailCellComps> {
public:
    std::vector<platform::Image*> Stars;
    platform::Text* Text_Name = nullptr;
    platform::Image* Icon = nullptr;
    platform::Image* Type = nullptr;
    platform::Image* TypeIcon = nullptr;
    platform::Text* Text_Type = nullptr;
    platform::Text* Desc = nullptr;
    platform::Text* Text_Lv = nullptr;
    platform::Text* Text_RuneType = nullptr;
    platform::Image* Frame_Focus = nullptr;
    platform::RectTransform* Energy = nullptr;
    platform::Text* Text_Energy = nullptr;
    platform::RectTransform* MessageBox = nullptr;

    static const BindingTable<RuneDetailCellComps>& Table();
    // The elements, the star list being the stars shown when the card is bound.
    void Init(platform::SceneObject* root);
    platform::Button* Button() const;
};

class RuneDetailUIComps : public Comps<RuneDetailUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::RectTransform* RuneDetailCellRoot = nullptr;
    RuneDetailCellComps RuneDetailCell;
    platform::Button* BtnRemove = nullptr;
    platform::Button* BtnUpgrade = nullptr;
    platform::Text* Tips = nullptr;
    game::Switch* Switch = nullptr;
    platform::Text* AutoCast = nullptr;

    static const BindingTable<RuneDetailUIComps>& Table();
    void Init(platform::SceneObject* root);
};

// One owned rune of the abyss run on its card: removal after a question, one level more after a
// rewarded video, and for a skill rune the switch for casting it by itself in battle.
class RuneDetailUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"RuneDetailUI", "Abyss", false};

    void Init() override;
    // [RuneVo]: the very rune of the record's owned list.
    struct Args {
        std::shared_ptr<RuneVo> rune;
    };
    void SetData(const Args& args);

    // Fills a rune card: kind, level (green below the maximum, red at it), name in its quality
    // colour, description, stars, icon, and for a skill rune its element and attach amount.
    static void FillRuneDetailCell(RuneDetailCellComps& cell, const RuneVo& rune);
    // Star i shows when i is below `count`.
    static void ConfigRuneStars(const std::vector<platform::Image*>& stars, int count);

    std::unique_ptr<RuneDetailUIComps> comps;
    std::shared_ptr<RuneVo> runeVo;
    game::Switch* autoCastSwitch = nullptr;

private:
    void ConfigRuneDetailCell();
    void OnRemove();
    void OnUpgrade();
    void OnAutoCast(bool isOn);
};

template <>
inline const ComponentUIAttribute* kComponentUI<RuneDetailUI> = &RuneDetailUI::componentUI;

}  // namespace game
