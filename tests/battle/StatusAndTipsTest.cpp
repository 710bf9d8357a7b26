/*
 * Checks what the player sees above a combatant: the status bar with its element icons, anger
 * text, sliders and stars, and the floating texts on the canvas. The bar keeps a fixed list of
 * image slots in elementalList, while elementalIcons holds the shown elements, each pointing to
 * its slot by index. Icon tests read slot positions and visibility as time runs. Text tests spawn
 * through the tips service and compare start positions relative to the projected world point.
 */
#include <gtest/gtest.h>

#include "support/BattleWorld.h"
#include "battle/actor/ActorController.h"
#include "platform/ui/Slider.h"
#include "battle/ui/CanvasProjection.h"
#include "battle/ui/FloatTipsService.h"
#include "battle/ui/FloatTipsText.h"
#include "battle/ui/UIStatus.h"
#include "combat/element/AttachMonitor.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/unit/Unit.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

class StatusAndTipsTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        hero = SpawnHero(1, {0, 0, 0});
        bar = hero->GetUIStatus();
        ASSERT_NE(bar, nullptr);
    }
    // Positions come in the order of elementalIcons, not in slot order, because each icon is
    // looked up through its slot index.
    std::vector<float> IconXs() const {
        std::vector<float> xs;
        for (const auto& icon : bar->elementalIcons)
            xs.push_back(bar->elementalList[static_cast<size_t>(icon.index)]->gameObject()->localPosition.x);
        return xs;
    }
    // Spawning is a task, so one step is run for it to finish. The result is null if it has not,
    // and callers use it unchecked, so a spawn that needs more than one step would crash the test.
    FloatTipsText* Spawned(platform::Task<FloatTipsText*> task) {
        Step();
        return task.IsDone() ? task.Result() : nullptr;
    }

    UIStatus* bar = nullptr;
};

TEST_F(StatusAndTipsTest, IconsCentreOnTheBarAndCloseUpWhenAFadeOutEnds) {
    bar->AddElementalIcon(ElementalType::Water);
    bar->AddElementalIcon(ElementalType::Fire);
    bar->AddElementalIcon(ElementalType::Ice);
    bar->AddElementalIcon(ElementalType::Fire);  // shown already: no second icon
    // Icons sit 50 apart around the centre: three give -50, 0 and 50, two give -25 and 25.
    EXPECT_EQ(IconXs(), (std::vector<float>{-50, 0, 50}));
    // Fire was added second and so took slot 1. The slot is kept here because the icon entry is no
    // longer a way to reach it after the removal.
    platform::Image* fireSlot = bar->elementalList[1];
    bar->RemoveElementalIcon(ElementalType::Fire);
    Run(0.25f);
    EXPECT_TRUE(fireSlot->gameObject()->ActiveSelf());  // fading where it was
    EXPECT_EQ(fireSlot->gameObject()->localPosition.x, 0);
    // 0.55 s after the removal the fade is over, the slot is hidden and the two remaining icons
    // close the gap.
    Run(0.3f);
    EXPECT_FALSE(fireSlot->gameObject()->ActiveSelf());
    EXPECT_EQ(IconXs(), (std::vector<float>{-25, 25}));
}

TEST_F(StatusAndTipsTest, ANewIconPrefersAFreeSlotAndATakenFadingSlotStaysShown) {
    // Four elements fill the bar's slots, so a fifth is turned away with a warning instead of
    // replacing one of them.
    for (auto element : {ElementalType::Water, ElementalType::Fire, ElementalType::Ice, ElementalType::Thunder})
        bar->AddElementalIcon(element);
    platform::LogCapture log;
    bar->AddElementalIcon(ElementalType::Grass);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "elementalList满了，应该有问题"));
    bar->RemoveElementalIcon(ElementalType::Fire);
    bar->AddElementalIcon(ElementalType::Grass);  // only the fading slot is free
    const auto* grass = bar->GetElementalIcon(ElementalType::Grass);
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->index, 1);
    Run(0.6f);  // the old fade-out was ended, so it cannot hide the new icon
    EXPECT_TRUE(bar->elementalList[1]->gameObject()->ActiveSelf());
}

// A water hit on a monster shows the water icon's sprite on its bar; every element that names an
// icon has its sprite shipped.
TEST_F(StatusAndTipsTest, AnElementalHitShowsTheElementsIconImage) {
    ActorController* target = SpawnMonster(1001, 1, {2, 0, 0});
    UIStatus* targetBar = target->GetUIStatus();
    ASSERT_NE(targetBar, nullptr);
    auto water = ElementalConfig::GenerateAttachmentData(AttachType::Normal0, ElementalType::Water, 0, false);
    // The hit goes through the unit's attach monitor, not through the bar, so this covers the
    // whole way from attachment to icon.
    ASSERT_TRUE(target->GetUnit()->attachMonitor->BeAttach(water, hero, true));
    Run(0.3f);
    ASSERT_EQ(targetBar->elementalIcons.size(), 1u);
    const platform::Image* slot = targetBar->elementalList[static_cast<size_t>(targetBar->elementalIcons[0].index)];
    EXPECT_TRUE(slot->gameObject()->ActiveSelf());
    ASSERT_NE(slot->sprite, nullptr);
    EXPECT_EQ(slot->sprite->name, "water");

    for (const std::string path : ResConsts::ElementalIconUrls) {
        if (path.empty()) continue;
        auto sprite = AssetManager::Instance().GetSprite(path);
        // Sprites load as tasks and may need several frames. The limit of ten steps turns a load
        // that never ends into a failure that names the path, not a hang.
        for (int i = 0; i < 10 && !sprite.IsDone(); ++i) Step();
        ASSERT_TRUE(sprite.IsDone()) << path;
        EXPECT_NE(sprite.Result(), nullptr) << path;
    }
}

// These two elements are ignored without taking a slot.
TEST_F(StatusAndTipsTest, PhysicalAndFreezeHaveNoIcon) {
    bar->AddElementalIcon(ElementalType::Physical);
    bar->AddElementalIcon(ElementalType::Freeze);
    EXPECT_TRUE(bar->elementalIcons.empty());
}

TEST_F(StatusAndTipsTest, AngerTextSlidersAndStars) {
    bar->ConfigAnger(200, 0);
    bar->UpdateAnger(75);
    EXPECT_EQ(bar->txtAnger->text, "怒气：75/200");
    bar->SwitchSlideBar(true);
    EXPECT_FALSE(bar->hpSlider->gameObject()->ActiveSelf());
    EXPECT_TRUE(bar->shieldSlider->gameObject()->ActiveSelf());
    // The first number sets how many grey stars show and the second how many are lit, so with 3
    // and 2 the last visible ones are grey index 2 and lit index 1. Six stars are out of range and
    // throw.
    bar->ConfigStars(3, 2);
    EXPECT_TRUE(bar->starGrayList[2]->gameObject()->ActiveSelf());
    EXPECT_FALSE(bar->starGrayList[3]->gameObject()->ActiveSelf());
    EXPECT_TRUE(bar->starLightList[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(bar->starLightList[2]->gameObject()->ActiveSelf());
    EXPECT_THROW(bar->ConfigStars(6, 0), std::out_of_range);
}

TEST_F(StatusAndTipsTest, TextsAtOnePlaceWithinAFifthOfASecondStackDownwards) {
    const platform::Vector3 at{1, 2, 0};
    const float base = CanvasProjection::ToCanvas(at).y;
    std::vector<float> starts;
    for (int i = 0; i < 3; ++i) starts.push_back(Spawned(tips->Spawn(at))->startLocalPos.y - base);
    // Each further text at the same point starts 40 lower than the one before: 300, 260, 220.
    EXPECT_EQ(starts, (std::vector<float>{300, 260, 220}));
    // A point that differs only in z counts as another place, so its text starts at the full
    // height of 300.
    EXPECT_EQ(Spawned(tips->Spawn(platform::Vector3{1, 2, 0.5f}))->startLocalPos.y - base, 300);
    // A pause of 0.25 s is longer than the fifth of a second in which texts stack, so the next one
    // starts at the top again.
    Run(0.25f);
    EXPECT_EQ(Spawned(tips->Spawn(at))->startLocalPos.y - base, 300);
}

TEST_F(StatusAndTipsTest, AReactionNameIsLiftedAndAScaledTextIsTwiceAsLarge) {
    FloatTipsText* lifted = Spawned(tips->Spawn(hero->gameObject(), 200));
    const float base = CanvasProjection::ToCanvas(hero->gameObject()->Position()).y;
    // The lift of 200 is added to the usual start height of 300.
    EXPECT_EQ(lifted->startLocalPos.y - base, 500);
    tips->SpawnAndShow(platform::Vector3{5, 0, 0}, "80", Color{1, 0, 0, 1}, 2);
    tips->SpawnAndShow(platform::Vector3{-5, 0, 0}, "40", Color{1, 0, 0, 1}, 1);
    Run(0.3f);
    int large = 0, small = 0;
    for (auto* tip : canvas->GetComponentsInChildren<FloatTipsText>()) {
        if (tip->txtTips->text == "80") large = tip->txtTips->fontSize;
        if (tip->txtTips->text == "40") small = tip->txtTips->fontSize;
    }
    EXPECT_GT(small, 0);
    EXPECT_EQ(large, 2 * small);
}

TEST_F(StatusAndTipsTest, AtTimeScaleZeroTextsStandStillYetGoBackAfterTheirDuration) {
    FloatTipsText* tip = Spawned(tips->Spawn(platform::Vector3{0, 0, 0}));
    Run(0.2f);
    platform::Time::SetTimeScale(0);
    Step();  // the step of the last scaled frame shows now
    const float y = tip->rectTrans->anchoredPosition.y;
    // The movement follows scaled time and stands still, while the lifetime follows real time. The
    // text is still active a little after 0.7 s and has gone back by about 1.1 s.
    Run(0.5f);
    EXPECT_EQ(tip->rectTrans->anchoredPosition.y, y);
    EXPECT_TRUE(tip->isActive);
    Run(0.4f);
    EXPECT_FALSE(tip->isActive);
    // The time scale is global, so it is put back to normal before the test ends.
    platform::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game::test
