/*
 * Exercises the overlay screens on a live scene: the fade overlay, the modal that places decals on
 * the battleground, and the element lookup of the ability slot. Screens are opened through their
 * static calls or through UIManager, and frames are stepped or tasks awaited until they are built.
 * The tests then read the scene itself, such as active flags, positions and parents, and not just
 * the screens' own state. What a screen gets by injection has to be bound before it is first
 * shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/level/Battleground.h"
#include "framework/assets/AssetManager.h"
#include "support/ShellFixture.h"
#include "shell/overlay/AbilitySlotComps.h"
#include "shell/overlay/FadeUI.h"
#include "shell/overlay/Modal.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/LoadingUI.h"

namespace shelltest {
namespace {

using game::UIManager;

class OverlayTest : public ShellTest {
protected:
    // The fade overlay once it is built and showing.
    static std::shared_ptr<game::FadeUI> ShownFade() {
        // The screen can be registered before its elements are bound or before it is showing, so
        // all three conditions are tested. A null result means not yet, and callers can poll it
        // each frame.
        auto& screens = UIManager::Instance().viewDict;
        auto found = screens.find("FadeUI");
        if (found == screens.end()) return nullptr;
        auto fade = std::dynamic_pointer_cast<game::FadeUI>(found->second);
        return fade->comps && fade->isShowing() ? fade : nullptr;
    }
};

TEST_F(OverlayTest, FadeInOpensTheFullScreenOverlayInFrontOfTheModelsAndFadeOutClosesIt) {
    game::FadeUI::FadeIn();
    bool loadingSeen = false;
    // The loading screen is up only for a while, so it has to be sampled on each frame of the
    // wait. The 400 frames bound a wait that would otherwise never end if the overlay failed to
    // appear.
    for (int frame = 0; frame < 400 && !ShownFade(); ++frame) {
        auto loading = game::LoadingUI::Current();
        loadingSeen |= loading && loading->isShowing();
        Step();
    }
    ASSERT_TRUE(ShownFade());
    EXPECT_TRUE(loadingSeen) << "the first use warms the overlay up behind the loading screen";
    EXPECT_FALSE(game::LoadingUI::Current()->isShowing()) << "the loading screen goes once the overlay is mounted";

    auto fade = ShownFade();
    ASSERT_NE(fade->comps->Dimed, nullptr);
    ASSERT_NE(fade->comps->Text_Tips, nullptr);
    EXPECT_EQ(fade->transform()->localPosition.z, game::FadeUI::ZOrder);
    EXPECT_TRUE(fade->isFullScreen());
    EXPECT_EQ(std::count(Sounds().begin(), Sounds().end(), "Pop"), 0) << "the overlay opens silently";

    Click(fade->comps->Dimed);
    Step();
    EXPECT_TRUE(fade->isShowing()) << "a tap on the dimmed background does nothing";
    // The overlay is hidden but stays built, which is why the second FadeIn below needs one frame
    // and not the long wait above.
    game::FadeUI::FadeOut();
    Step();
    EXPECT_FALSE(fade->isShowing());
    game::FadeUI::FadeIn();
    Step();
    EXPECT_TRUE(fade->isShowing()) << "a warm overlay opens on the next frame";
    EXPECT_EQ(fade->transform()->localPosition.z, game::FadeUI::ZOrder);
}

TEST_F(OverlayTest, EachShowOfTheModalPlacesTheNextSpiralDecalUntilTheOuterRingsAreUsed) {
    auto map = std::make_shared<game::MapController>(std::make_shared<game::battle::CombatController>());
    // Bound before the first Show, so that the injector has this controller to hand when the modal
    // is made.
    Injector().Bind(map);
    auto* board = platform::SceneObject::Create("Battleground")->AddComponent<game::Battleground>();
    // A board of 4 by 4 has 16 cells, of which the inner 2 by 2 are not on the edge. One outer
    // ring therefore holds 16 - 4 = 12 cells.
    board->Row = board->Col = 4;
    board->MaxOuterCount = 1;
    Step();
    // Switches off all sixteen decals, so that an active one later on can only come from a Show.
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) board->GetDecalUnit(x, z)->gameObject()->SetActive(false);

    // Collects the cells whose decal is active. The y of a cell holds the board's z.
    auto shown = [&] {
        std::vector<game::Battleground::Cell> cells;
        for (int z = 0; z < 4; ++z)
            for (int x = 0; x < 4; ++x)
                if (board->GetDecalUnit(x, z)->gameObject()->ActiveSelf()) cells.push_back({x, z});
        return cells;
    };
    // Fourteen rounds are two more than the ring has cells, so the last two must place nothing.
    // The modal is hidden after each Show, because a screen that is already showing would not be
    // opened again.
    for (int i = 0; i < 14; ++i) {
        Await(UIManager::Instance().Show<game::Modal>());
        UIManager::Instance().Hide<game::Modal>();
        Step();
    }
    auto modal = std::dynamic_pointer_cast<game::Modal>(UIManager::Instance().viewDict.at("Modal"));
    EXPECT_EQ(modal->mapController, map) << "the injector hands the screen the map controller";
    EXPECT_NE(modal->comps->Background, nullptr);
    EXPECT_EQ(shown().size(), 12u) << "the twelve cells of the outer ring, then nothing";
    for (auto cell : shown()) EXPECT_TRUE(cell.x == 0 || cell.x == 3 || cell.y == 0 || cell.y == 3);
    EXPECT_EQ(map->outerCount, 1);
}

TEST_F(OverlayTest, AbilitySlotFindsEveryElementAndItsStarsInChildOrder) {
    auto prefab = Await(game::AssetManager::Instance().GetTemplate(game::AbilitySlotComps::TemplatePath));
    ASSERT_NE(prefab, nullptr);
    auto* slot = prefab->Instantiate();
    // Hides one star before Init, to prove that the lookup does not skip inactive children. The
    // index check below would also catch a wrong order.
    slot->Find("Active/Stars/Star_Activie3")->SetActive(false);
    game::AbilitySlotComps comps;
    comps.Init(slot);
    ASSERT_EQ(comps.Stars.size(), 5u) << "hidden stars are listed too";
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(comps.Stars[i]->gameObject()->Name(), "Star_Activie" + std::to_string(i));
    EXPECT_EQ(comps.Star_Activie3, slot->Find("Active/Stars/Star_Activie3"));
    EXPECT_EQ(comps.TypeIcon->gameObject(), slot->Find("Active/Type/TypeIcon"));
    EXPECT_EQ(comps.Text_Lv->gameObject()->Parent(), comps.Active->gameObject());

    // The bare object has a single child with a matching name but no rectangle, so that child is
    // reported along with the absent elements.
    auto* bare = platform::SceneObject::Create("Bare");
    platform::SceneObject::Create("Active", bare);
    auto missing = game::AbilitySlotComps::Missing(*bare);
    EXPECT_EQ(missing.size(), 12u) << "a node without a rectangle does not pass for one";
}

}  // namespace
}  // namespace shelltest
