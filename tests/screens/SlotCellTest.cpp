/*
 * Checks an item cell (SlotCell) and the drop cell that holds it (SwapableTag) without opening an
 * inventory screen. SetUp builds one of each and binds them through Config; the tests then change
 * them directly and look at what is drawn some frames later. The binding has two parts, the drop
 * cell object and its tag, and they can part ways when a cell loses its home. Drawn elements are
 * read after a Step, while the getters are asked at once.
 */
#include <gtest/gtest.h>

#include "framework/assets/AssetManager.h"
#include "platform/pool/ObjectPool.h"
#include "screens/ScreenFixture.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/SlotCell.h"
#include "screens/equipment/SwapableTag.h"

using game::SlotCell;
using game::SwapableTag;

namespace {
// The drop cell is home and the item cell spawned inside it is cell. Both are plain pointers into
// the scene, so the fixture does not own what they point to.
class SlotCellTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto& assets = game::AssetManager::Instance();
        cellTemplate = Await(assets.GetTemplate(game::SlotCellComps::kTemplatePath));
        auto slotTemplate = Await(assets.GetTemplate(SwapableTag::kTemplatePath));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use home and
        // cell without checking them again.
        ASSERT_TRUE(cellTemplate && slotTemplate);
        home = slotTemplate->Instantiate(Canvas());
        cell = platform::ObjectPool::Spawn(cellTemplate, home, false)->GetComponent<SlotCell>();
        ASSERT_NE(cell, nullptr);
        cell->Config(home);
        Step();
    }
    // Adds one for each of the five star images that is drawn, so it measures the result on screen
    // and not the count stored in the cell.
    static int StarsSeen() {
        int seen = 0;
        for (int i = 0; i < 5; ++i) seen += IsSeen("Star/Star_Activie" + std::to_string(i));
        return seen;
    }

    // Kept after SetUp because the fading test spawns a second cell from it.
    std::shared_ptr<platform::Template> cellTemplate;
    platform::SceneObject* home = nullptr;
    SlotCell* cell = nullptr;
};
}  // namespace

TEST_F(SlotCellTest, AConfiguredCellShowsOnlyWhatItsScreenTurnsOn) {
    EXPECT_EQ(cell->emptyCell(), home);
    EXPECT_EQ(cell->swapableTag(), home->GetComponent<SwapableTag>());
    // Config alone must leave these marks off; a screen turns on the ones it needs afterwards.
    for (const char* mark : {"SlotCell/Lock", "SlotCell/Selected", "SlotCell/Item_Dressed", "SlotCell/Disabled/Mask",
                             "EmptySlot/Focus", "EmptySlot/Lock"})
        EXPECT_FALSE(IsSeen(mark)) << mark;
    EXPECT_EQ(StarsSeen(), 0);

    // The screen fills it: a purple frame, a count, three stars, selected, locked, worn.
    game::ScreenText::FillFrame(cell->colorFrame(), 2);
    cell->comps()->Item_Count->text = "12";
    cell->UpdateStars(3);
    cell->Selected(true);
    cell->Locked(true);
    cell->comps()->Item_Dressed->gameObject()->SetActive(true);
    Step(10);
    EXPECT_NE(Seen("EmptySlot/SlotCell").back().sprite.find("equipment_frame_purple"), std::string::npos)
        << Seen("EmptySlot/SlotCell").back().sprite;
    EXPECT_EQ(TextOf("SlotCell/Item_Count"), "12");
    EXPECT_EQ(TextOf("SlotCell/Item_Dressed"), "已装备");
    EXPECT_EQ(StarsSeen(), 3);
    EXPECT_TRUE(IsSeen("SlotCell/Selected"));
    EXPECT_TRUE(IsSeen("SlotCell/Lock"));

    // A reused cell is bound again and loses every mark but its sprites.
    cell->Config(home);
    Step();
    EXPECT_FALSE(IsSeen("SlotCell/Selected"));
    EXPECT_FALSE(IsSeen("SlotCell/Lock"));
    EXPECT_FALSE(IsSeen("SlotCell/Item_Dressed"));
    EXPECT_EQ(StarsSeen(), 0);
}

TEST_F(SlotCellTest, StarsShowUpToTheCountAndAtMostFive) {
    // Each pair is the requested count and the stars drawn. The last one asks for 7 and gets 5,
    // the number of star images.
    for (auto [count, shown] : {std::pair{0, 0}, {3, 3}, {5, 5}, {7, 5}}) {
        cell->UpdateStars(count);
        Step();
        EXPECT_EQ(StarsSeen(), shown) << count;
        // The cell remembers the count as given, so 7 stays 7 although only five stars show.
        EXPECT_EQ(cell->starCount, count);
    }
}

TEST_F(SlotCellTest, ADragBeginsOnTheFrameUntilItsRaycastIsSwitchedOff) {
    int drags = 0;
    cell->dragHandle()->onBeginDrag.AddListener([&](const platform::PointerEventData&) { ++drags; });
    auto center = [] {
        const platform::UiRect rect = Seen("EmptySlot/SlotCell").back().rect;
        return platform::Vector2{(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2};
    };
    // Taken once and used for both drags, so the raycast switch is the only difference between
    // them.
    const platform::Vector2 from = center();
    platform::EventSystem::Current()->DragTo(from, {from.x + 200, from.y});
    Step();
    EXPECT_EQ(drags, 1);
    cell->SetRaycastTarget(false);  // the drop test must see the drop cell beneath
    platform::EventSystem::Current()->DragTo(from, {from.x + 200, from.y});
    Step();
    // Still 1: the second drag started at the same point but no longer reached the handle.
    EXPECT_EQ(drags, 1);
    // With the cell out of the raycast, the first hit at that point is the drop cell under it.
    EXPECT_EQ(platform::EventSystem::Current()->RaycastAll(from).front()->gameObject(), home);
}

TEST_F(SlotCellTest, FadingKeepsTheColourAndAHomelessCellKeepsItsLastDropCell) {
    // The colour has three different channels, so a fade that reset it to white or grey would show
    // in the green value.
    cell->colorFrame()->color = {0.2f, 0.8f, 0.3f, 1};
    cell->SetAlpha(0.6f);
    Step();
    const auto frame = Seen("EmptySlot/SlotCell").back().color;
    EXPECT_FLOAT_EQ(frame.g, 0.8f);
    EXPECT_FLOAT_EQ(frame.a, 0.6f);
    EXPECT_FLOAT_EQ(cell->comps()->Item->color.a, 0.6f);

    // Selected first, so that the check below proves that losing the home also clears the
    // selection.
    cell->Selected(true);
    cell->ResetEmptyCell(nullptr);
    EXPECT_EQ(cell->emptyCell(), nullptr);
    // The tag outlives the drop cell reference, so emptyCell being null does not mean that
    // swapableTag is null too.
    EXPECT_EQ(cell->swapableTag(), home->GetComponent<SwapableTag>());
    EXPECT_FALSE(cell->Selected());

    auto* drag = platform::ObjectPool::Spawn(cellTemplate, Canvas(), false)->GetComponent<SlotCell>();
    // This cell never had a home, so unlike the one above it has no earlier tag to keep.
    drag->Config(nullptr);
    EXPECT_EQ(drag->emptyCell(), nullptr);
    EXPECT_EQ(drag->swapableTag(), nullptr);
}

TEST_F(SlotCellTest, ADropCellShowsItsLockItsFocusOnTopAndItsSlotName) {
    auto* tag = home->GetComponent<SwapableTag>();
    tag->isLock(true);
    tag->Focus(true);
    Step();
    EXPECT_TRUE(IsSeen("EmptySlot/Lock"));
    // The last child is drawn over its siblings, which is why the position in the list is checked
    // and not just the visibility.
    EXPECT_EQ(home->Children().back()->Name(), "Focus");  // above the item cell
    tag->Focus(false);
    tag->isLock(false);
    Step();
    EXPECT_FALSE(IsSeen("EmptySlot/Focus"));
    EXPECT_FALSE(IsSeen("EmptySlot/Lock"));

    auto slotTemplate = Await(game::AssetManager::Instance().GetTemplate(SwapableTag::kTemplatePath));
    auto* worn = slotTemplate->Instantiate(Canvas());
    // Set before the Step, since the label is read only after a frame has passed. Slot 6 gives the
    // weapon name, while home, whose slot was not set here, keeps an empty label.
    worn->GetComponent<SwapableTag>()->slotWhere = 6;
    Step();
    EXPECT_EQ(worn->Find("TxtType")->GetComponent<platform::Text>()->text, "武器");
    EXPECT_EQ(home->Find("TxtType")->GetComponent<platform::Text>()->text, "");  // grid cells keep theirs
}
