/*
 * Drives the battle screen: it loads two templates, wires the buttons, then rebuilds the skill row
 * and the wave display whenever data is set. Skill buttons are kept and reused by index, so button
 * i stands for skill i of the player's combat skills, a pairing the cooldown tick relies on. A tap
 * goes through the combat controller, and an accepted cast fills the button's mask, which a
 * repeating tick then updates. LoadResources has to finish before Init, and Init before SetData.
 * Hiding the screen removes both the cooldown and the wave countdown timer.
 */
#include "screens/battle/CombatUI.h"

#include "battle/flow/CombatController.h"
#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "config/ResConsts.h"
#include "config/tables/Tables.h"
#include "framework/assets/AssetManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/ValueText.h"
#include "platform/input/Screen.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/tween/Tweens.h"
#include "progression/abyss/AbyssController.h"
#include "progression/manager/PlayerManager.h"
#include "screens/battle/BattleControllers.h"
#include "screens/common/NestedBindings.h"
#include "shell/audio/AudioManager.h"
#include "shell/setting/SettingController.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/CountSliderBar.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using CombatUITable = BindingTable<CombatUIComps>;
using CombatSkillTable = BindingTable<CombatSkillComps>;

// The skill button's root is the button itself, over its own icon image.
std::vector<ElementBinding> CombatSkillMissing(const platform::SceneObject& root) {
    // The table covers the child elements only, so the image and button on the root itself are
    // checked separately and added to the same list.
    auto missing = CombatSkillComps::Missing(root);
    AddRootMissing<platform::Image>(missing, root, "CombatSkill");
    AddRootMissing<platform::Button>(missing, root, "CombatSkill");
    return missing;
}

// "Prefabs/UI/Combat/CombatSkill.prefab" becomes "Prefabs/UI/Combat/CombatSkill". A path without a
// dot comes back whole, because substr accepts npos as a length.
std::string WithoutExtension(std::string path) { return path.substr(0, path.rfind('.')); }

GAME_CATALOG_TEMPLATE(CombatUI::componentUI.path(), &CombatUIComps::Missing);
GAME_CATALOG_TEMPLATE(WithoutExtension(CombatSkillComps::kTemplatePath), &CombatSkillMissing);

// An element that was not bound gives a null object instead of being dereferenced.
platform::SceneObject* ObjectOf(const platform::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// Points at the player's own list, not a copy. It is null until both the player and the role
// record exist, which both callers test.
std::vector<std::shared_ptr<SkillVo>>* CombatSkills() {
    const auto& player = PlayerManager::Instance().PlayerVo;
    return player && player->RoleVo ? &player->RoleVo->CombatSkills : nullptr;
}

}  // namespace

const CombatUITable& CombatUIComps::Table() {
    static const CombatUITable table{
        CombatUITable::Bind("Button_Home", "Button_Home", &CombatUIComps::Button_Home),
        CombatUITable::Bind("Button_Settings", "Button_Settings", &CombatUIComps::Button_Settings),
        CombatUITable::Bind("StageText", "TitleBg/StageText", &CombatUIComps::StageText),
        CombatUITable::Bind("Skills", "Skills", &CombatUIComps::Skills),
        CombatUITable::Bind("Abyss", "Abyss", &CombatUIComps::Abyss),
        CombatUITable::Bind("CountSliderBarTopPos", "Abyss/CountSliderBarTopPos", &CombatUIComps::CountSliderBarTopPos),
        CombatUITable::Bind("CountSliderBar", "Abyss/CountSliderBar", &CombatUIComps::CountSliderBar),
        CombatUITable::Bind("WinLayer", "Abyss/WinLayer", &CombatUIComps::WinLayer),
        CombatUITable::Bind("Countown", "Abyss/WinLayer/Countown", &CombatUIComps::Countown),
        CombatUITable::Bind("CombatTips", "CombatTips", &CombatUIComps::CombatTips),
    };
    return table;
}

const CombatSkillTable& CombatSkillComps::Table() {
    static const CombatSkillTable table{
        CombatSkillTable::Bind("SkillName", "SkillName", &CombatSkillComps::SkillName),
        CombatSkillTable::Bind("TypeIcon", "TypeIcon", &CombatSkillComps::TypeIcon),
        CombatSkillTable::Bind("Text_Type", "TypeIcon/Text_Type", &CombatSkillComps::Text_Type),
        CombatSkillTable::Bind("Mask", "Mask", &CombatSkillComps::Mask),
        CombatSkillTable::Bind("Timer", "Mask/Timer", &CombatSkillComps::Timer),
    };
    return table;
}

platform::Button* CombatSkillComps::Button() const {
    // Looked up on the root at each call, since the table binds only what lies below it. Null when
    // the card has no root.
    return transform ? transform->GetComponent<platform::Button>() : nullptr;
}

std::shared_ptr<battle::CombatController> CombatUI::Combat() const { return Injected<battle::CombatController>(); }

platform::Task<void> CombatUI::LoadResources() {
    skillTemplate = co_await AssetManager::Instance().GetTemplate(CombatSkillComps::kTemplatePath);
    // Kept in a member because the slider bar is not bound until Init, which passes the template
    // on.
    countTemplate_ = co_await AssetManager::Instance().GetTemplate(CountSliderBar::kCountTemplatePath);
}

void CombatUI::Init() {
    comps = std::make_unique<CombatUIComps>();
    comps->Init(transform());
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    if (comps->Button_Home)
        comps->Button_Home->onClick.AddListener([this] {
            AudioManager::Instance().PlayAudio("Click");
            // The battle's own guard decides whether there is a fight to leave.
            if (auto combat = Combat()) combat->RequestBreakCombat();
        });
    if (comps->Button_Settings)
        comps->Button_Settings->onClick.AddListener([] {
            AudioManager::Instance().PlayAudio("Click");
            if (auto settings = Injected<SettingController>()) settings->ShowSettingUI();
        });
    countSliderBar = comps->CountSliderBar;
    if (countSliderBar) countSliderBar->CountTemplate = countTemplate_;
    if (comps->CountSliderBarTopPos) targetPos = comps->CountSliderBarTopPos->gameObject()->localPosition;
    if (countSliderBar) countSliderBar->gameObject()->localPosition = targetPos;
    // The banner stays hidden until StartCombat shows it.
    ActiveUtils::SetActive(ObjectOf(comps->CombatTips), false);
}

void CombatUI::SetData() {
    const PlayerManager& players = PlayerManager::Instance();
    // Only a stage battle gets its title here. The abyss title is written on the way through
    // CheckCombatMode, and in another mode the text stays as it was.
    if (players.CombatMode == CombatMode::StageMode && comps->StageText && players.CurrentStage &&
        players.CurrentStageUnit)
        comps->StageText->text = players.CurrentStage->Name + "-" + players.CurrentStageUnit->Name;
    ConfigCombatSkills();
    CheckCombatMode();
}

void CombatUI::OnHide() { RemoveTimers(); }

// Both timer callbacks use this screen, so neither may keep running once it is hidden.
void CombatUI::RemoveTimers() {
    skillsTimer.Remove();
    countdownTimer.Remove();
}

// ---------------------------------------------------------------------------------------------
// Skill buttons

void CombatUI::CleanupCombatSkills() {
    // Buttons are hidden for reuse, not destroyed. Their listeners must go, because each one holds
    // the skill of the previous setup: a leftover would cast that skill as well when the button is
    // handed out again.
    for (auto& button : combatSkillCompsList) {
        if (platform::Button* root = button->Button()) root->onClick.RemoveAllListeners();
        ActiveUtils::SetActive(button->transform, false);
    }
    skillsTimer.Remove();
}

CombatSkillComps& CombatUI::SkillButtonAt(size_t index) {
    // Callers must go up from 0 without gaps, so that a new button lands at the index asked for.
    // With three buttons and five skills, 0 to 2 are shown again while 3 and 4 are spawned.
    if (index < combatSkillCompsList.size()) {
        ActiveUtils::SetActive(combatSkillCompsList[index]->transform, true);
        return *combatSkillCompsList[index];
    }
    auto bound = std::make_unique<CombatSkillComps>();
    // Without a container the entry is bound to a null root but still joins the list; the caller
    // has to test its transform.
    bound->Init(comps->Skills ? platform::ObjectPool::Spawn(skillTemplate, comps->Skills->gameObject(), false) : nullptr);
    // The list owns pointers, so growing it does not move the buttons themselves. Click handlers
    // hold references to them and depend on this.
    combatSkillCompsList.push_back(std::move(bound));
    return *combatSkillCompsList.back();
}

void CombatUI::ConfigCombatSkills() {
    CleanupCombatSkills();
    auto* skills = CombatSkills();
    // Checked after the cleanup, so without a player record or template the old buttons are
    // already hidden.
    if (!skills || !skillTemplate) return;
    for (size_t i = 0; i < skills->size(); ++i) {
        const std::shared_ptr<SkillVo> skill = (*skills)[i];
        // Rebuilding the row makes the skill ready at once, also when RefreshCombatSkills is
        // called in the middle of a cooldown.
        skill->cd = 0;
        CombatSkillComps& button = SkillButtonAt(i);
        if (!button.transform) return;  // no template instance: logged by the pool
        const auto& row = skill->SkillConfig();
        UIUtils::FillSpriteAsync(button.transform->GetComponent<platform::Image>(), row->Icon);
        // The mask carries the same picture as the button under it, so its fill amount covers part
        // of the icon with a matching shape.
        UIUtils::FillSpriteAsync(button.Mask, row->Icon);
        if (button.SkillName) button.SkillName->text = row->Name;
        ActiveUtils::SetActive(ObjectOf(button.Mask), false);
        if (button.Text_Type) button.Text_Type->text = Consts::GetElementalName(row->ElementalType);
        const bool physical = row->ElementalType == 0;
        ActiveUtils::SetActive(ObjectOf(button.TypeIcon), !physical);
        // The unsigned cast turns a negative element into a huge number, so the single upper bound
        // below rejects it too.
        const auto icon = static_cast<size_t>(row->ElementalType);
        if (!physical && icon < ResConsts::ElementalIconUrls.size())
            UIUtils::FillSpriteAsync(button.TypeIcon, ResConsts::ElementalIconUrls[icon]);
        // The handler shares ownership of the skill, so the skill stays alive as long as the
        // listener does, even if the player's list changes.
        if (platform::Button* root = button.Button())
            root->onClick.AddListener([this, skill, &button] { OnSkillClick(skill, button); });
    }
    // Buttons may have been added or switched on and off, so the container has to arrange them
    // again.
    if (comps->Skills) platform::LayoutRebuilder::MarkLayoutForRebuild(*comps->Skills);
}

void CombatUI::OnSkillClick(const std::shared_ptr<SkillVo>& skill, CombatSkillComps& button) {
    auto combat = Combat();
    // Outside a running fight a tap is ignored without sound or message.
    if (!combat || !combat->IsCombating()) return;
    AudioManager::Instance().PlayAudio("Cast");
    // The cast sound has already played, so a tap on a cooling skill is heard before the message
    // explains the refusal.
    if (skill->cd > 0) {
        Toast::Show("技能冷却中~");
        return;
    }
    const auto& player = PlayerManager::Instance().PlayerVo;
    // The controller has the last word: if it refuses the cast, the cooldown and the mask stay
    // untouched.
    if (!player || !combat->CastSkill(player->Id, skill)) return;
    ResetSkillCD(button, *skill);
    UpdateSkillsCD();
}

void CombatUI::ResetSkillCD(CombatSkillComps& button, SkillVo& skill) {
    const auto& level = skill.SkillLevel();
    // Set before the text and the fill, which are both worked out from it. A skill without a level
    // row gets 0.
    skill.cd = level ? level->Cd : 0;
    if (button.Timer) button.Timer->text = platform::ToText(skill.cd) + "s";
    if (button.Mask) button.Mask->fillAmount = skill.cdNormalize();
    ActiveUtils::SetActive(ObjectOf(button.Mask), true);
}

void CombatUI::UpdateSkillsCD() {
    // One timer serves the whole row, so a second cast joins the running tick instead of starting
    // another. The tick does not stop itself when the last skill is ready; CleanupCombatSkills or
    // RemoveTimers ends it.
    if (skillsTimer > 0) return;
    skillsTimer = TimerHandle::AddTimer(kSkillsTick, [this] { TickSkillsCD(); });
}

// The role id is not needed, because the tick goes through the whole skill row.
void CombatUI::RefreshSkillsCD(int) { UpdateSkillsCD(); }

// The combat model counts a cooling skill down; the screen shows it and clears the flag once it
// has shown the end.
void CombatUI::TickSkillsCD() {
    auto* skills = CombatSkills();
    if (!skills) return;
    // Stops at the shorter list, since the player's skills can change before the buttons are
    // rebuilt: five skills over four buttons update four.
    for (size_t i = 0; i < skills->size() && i < combatSkillCompsList.size(); ++i) {
        SkillVo& skill = *(*skills)[i];
        CombatSkillComps& button = *combatSkillCompsList[i];
        if (!skill.coolingdown) continue;
        // Time at 0 with the flag still up means the end has not been drawn yet. This pass draws
        // it and lowers the flag, so later ticks skip the skill.
        if (skill.cd <= 0) {
            if (button.Timer) button.Timer->text = "0s";
            if (button.Mask) button.Mask->fillAmount = 0;
            ActiveUtils::SetActive(ObjectOf(button.Mask), false);
            skill.coolingdown = false;
            continue;
        }
        // One decimal suits a tick of a tenth of a second: 2.34 left reads "2.3s".
        skillStringBuilder = platform::FormatNumber(skill.cd, "0.0");
        skillStringBuilder += 's';
        if (button.Timer) button.Timer->text = skillStringBuilder;
        if (button.Mask) button.Mask->fillAmount = skill.cdNormalize();
        // An automatic cast does not pass through ResetSkillCD, so this is where its mask gets
        // switched on.
        ActiveUtils::SetActive(ObjectOf(button.Mask), true);
    }
}

// ---------------------------------------------------------------------------------------------
// The opening banner

void CombatUI::StartCombat() {
    platform::Text* tips = comps->CombatTips;
    if (!tips) return;
    platform::SceneObject* banner = tips->gameObject();
    const float halfWidth = static_cast<float>(platform::Screen::Current().width / 2);
    // Position and alpha are set afresh because an earlier run leaves the banner at the right
    // edge, half faded. On a screen 1080 wide it starts at -540, rests at 0 and leaves towards
    // 540.
    banner->localPosition.x = -halfWidth;
    tips->color.a = 0.5f;
    banner->SetActive(true);
    platform::Weak<platform::SceneObject> handle(banner);
    // Each Join runs alongside the move appended before it, so sliding and fading share their
    // time: 0.25 s in, 1 s held, 0.25 s out, 1.5 s in all.
    auto sequence = platform::Tweens::Sequence();
    sequence->Append(platform::Tweens::LocalMoveX(banner, 0, kBannerMove))
        .Join(platform::Tweens::Fade(tips, 1, kBannerMove))
        .AppendInterval(kBannerHold)
        .Append(platform::Tweens::LocalMoveX(banner, halfWidth, kBannerMove))
        .Join(platform::Tweens::Fade(tips, 0.5f, kBannerMove));
    // The banner is held weakly, since it may be destroyed before the sequence ends.
    sequence->OnComplete([handle] { ActiveUtils::SetActive(handle, false); });
}

// ---------------------------------------------------------------------------------------------
// The abyss

void CombatUI::CheckCombatMode() {
    const bool abyss = PlayerManager::Instance().CombatMode == CombatMode::Roguelike;
    ActiveUtils::SetActive(ObjectOf(comps->Abyss), abyss);
    if (!abyss) return;
    const auto& record = PlayerManager::Instance().PlayerVo->AbyssVo;
    if (!record) return;
    const auto floor = ConfigManager::Instance().tables->TbAbyss().GetOrDefault(record->CurrentCombatAbyssId);
    // An id without a row is logged and leaves the bar as it was; the wave title is not written
    // either.
    if (!floor) {
        GAME_LOG_ERROR("CombatUI: no abyss floor " + std::to_string(record->CurrentCombatAbyssId));
        return;
    }
    if (countSliderBar) countSliderBar->Config(floor->UnitCount);
    // The current wave is not yet won, so one less is passed: on wave 3 the bar gets 2, on wave 1
    // it gets 0. Config comes first to give the bar the floor's number of waves.
    AbyssActiveCountAndAnimation(record->CurrentCombatAbyssUnitCount - 1, false);
    // OnHide can cut a countdown short while this layer is still up, so it is closed on every
    // abyss setup.
    ActiveUtils::SetActive(ObjectOf(comps->WinLayer), false);
}

void CombatUI::SetAbyssStageText() {
    const auto& player = PlayerManager::Instance().PlayerVo;
    if (!comps->StageText || !player || !player->AbyssVo) return;
    // Floor 12 on wave 3 reads "天渊12-3".
    comps->StageText->text = "天渊" + std::to_string(player->AbyssVo->CurrentCombatAbyssId) + "-" +
                             std::to_string(player->AbyssVo->CurrentCombatAbyssUnitCount);
}

void CombatUI::AbyssActiveCountAndAnimation(int count, bool animation) {
    // Done before the bar is tested, so the title follows the wave even in a layout without a bar.
    SetAbyssStageText();
    if (!countSliderBar) return;
    if (!animation) {
        countSliderBar->ActiveCount(count);
        return;
    }
    platform::SceneObject* bar = countSliderBar->gameObject();
    // The tween and the delayed call can outlive the screen, so the callbacks hold weak handles
    // and resolve them at the moment of use.
    platform::Weak<platform::SceneObject> barHandle(bar);
    platform::Weak<CountSliderBar> widget(countSliderBar);
    platform::Weak<platform::SceneObject> top(ObjectOf(comps->CountSliderBarTopPos));
    platform::Tweens::LocalMove(bar, targetPos, 0.3f)->OnComplete([barHandle, widget, top, count] {
        if (CountSliderBar* live = widget.Get()) live->ActiveCount(count);
        platform::Tweens::DelayedCall(
            0.5f,
            [barHandle, top] {
                platform::SceneObject* liveBar = barHandle.Get();
                platform::SceneObject* topPos = top.Get();
                if (liveBar && topPos) platform::Tweens::LocalMove(liveBar, topPos->localPosition, 0.3f);
            },
            true);
    });
}

void CombatUI::CallAbyssUnitNext2Prepare() {
    ActiveUtils::SetActive(ObjectOf(comps->WinLayer), true);
    // The first tick comes a second later, so the opening 3 is written by hand. The ticks then
    // show 2, 1 and 0, and the last one starts the next wave.
    countdown = 3;
    if (comps->Countown) comps->Countown->text = "3";
    // The repeat count must match the starting value of the countdown: with fewer ticks it would
    // not reach 0 and the next wave would not start.
    countdownTimer = TimerHandle::AddTimer(
        1, 3,
        [this] {
            --countdown;
            if (comps->Countown) comps->Countown->text = std::to_string(countdown);
            if (countdown > 0) return;
            // The finished wave is cleared away before the next one is requested, so the new fight
            // does not begin on top of the old stage.
            if (auto combat = Combat()) combat->CleanupCombatStage(false);
            ActiveUtils::SetActive(ObjectOf(comps->WinLayer), false);
            if (auto abyss = Injected<AbyssController>()) abyss->ChallengeNextCount();
        },
        nullptr);
}

}  // namespace game
