/*
 * Feeds hand-made lists of screen elements to ConsoleView::Of and compares the listing, ids,
 * labels and tap points that come out. No scene is needed: the path gives an element's place in
 * the tree, its first telling part gives the screen, and a later place in the list means drawn on
 * top. Most tests compare the whole listing, so a change in spacing, order or numbering shows up
 * at once. The tests share only constants and small builders.
 */
#include <gtest/gtest.h>

#include "console/ConsoleView.h"

using game::ConsoleView;
using platform::ScreenElement;

namespace {
// By default an element can be used but does not catch taps, so a test that needs a blocking
// dimmer must pass `raycast` as true.
ScreenElement Element(std::string path, std::string kind, platform::UiRect rect, std::string text = "",
                      bool interactable = true, bool raycast = false) {
    return {std::move(path), std::move(kind), rect, std::move(text), "", {}, interactable, raycast};
}
// Rectangles are given as left, bottom, right, top, so this one is 40 wide and 20 high.
constexpr platform::UiRect kSmall{10, 10, 50, 30};
// Covers exactly the 100 by 200 screen that the tests pass to Of; one unit more of width and it no
// longer does.
constexpr platform::UiRect kWhole{0, 0, 100, 200};
}  // namespace

TEST(ConsolePlainText, ColourTagsShowAsBracketsStyleTagsAreDroppedAndOtherAngleBracketsStay) {
    struct Case {
        const char* marked;
        const char* shown;
    };
    // Tag names are matched whole: <b> is dropped, but <bold> stays although it starts with the
    // same letter. Text in angle brackets that is no tag, such as <祈福>, is part of the message and
    // must survive. A line break becomes a space, which keeps an element on one line.
    for (const Case& c : {Case{"<color=red>5</color> gold", "[red]5[/] gold"}, Case{"<b>Bold</b>\nline", "Bold line"},
                          Case{"a < b", "a < b"}, Case{"<size=30><color=#ff0000>x</color></size>", "[#ff0000]x[/]"},
                          Case{"新功能<color=red><祈福></color>开启", "新功能[red]<祈福>[/]开启"},
                          Case{"（<3倍祝福>：12小时）", "（<3倍祝福>：12小时）"}, Case{"<i>a</i> <bold>", "a <bold>"},
                          Case{"<quad name=x>", ""}}) {
        EXPECT_EQ(game::PlainText(c.marked), c.shown) << c.marked;
    }
}

TEST(ConsoleViewTest, ScreensListTopmostFirstWithIdsInTreeOrderAndLabelsFoldedIntoTheirButtons) {
    // Toast comes last in the list, so it is on top and is printed first. The plain Icon image has
    // no sprite and gets no line, and the disabled button keeps its id. The map at the end adds a
    // state to an element by its path.
    const auto view = ConsoleView::Of({Element("Hall/Title", "Text", kSmall, "Hall"),
                                       Element("Hall/Start", "Button", kSmall),
                                       Element("Hall/Start/Label", "Text", kSmall, "Start"),
                                       Element("Hall/Start/Icon", "Image", kSmall),
                                       Element("Hall/Locked", "Button", kSmall, "", false),
                                       Element("Hall/Sound", "Toggle", kSmall),
                                       Element("Hall/Music", "Toggle", kSmall),
                                       Element("Hall/Volume", "Slider", kSmall),
                                       Element("Toast/Text", "Text", kSmall, "Saved")},
                                      100, 200, {{"Hall/Sound", "[x]"}, {"Hall/Music", "[ ]"}, {"Hall/Volume", "40%"}});
    EXPECT_EQ(view.Text(),
              "== Toast ==\n"
              "  T1 Text \"Saved\"\n"
              "== Hall ==\n"
              "  E1 Text \"Hall\"\n"
              "  E2 Button \"Start\"\n"
              "  E3 Button <Locked> (disabled)\n"
              "  E4 Toggle <Sound> [x]\n"
              "  E5 Toggle <Music> [ ]\n"
              "  E6 Slider <Volume> 40%\n");
    // Ids are found in either case: "e2" is E2.
    ASSERT_NE(view.Find("e2"), nullptr);
    EXPECT_EQ(view.Find("e2")->element.path, "Hall/Start");
    EXPECT_EQ(view.Find("E7"), nullptr);
}

TEST(ConsoleViewTest, AButtonThatCanBePressedInsideAnotherGetsItsOwnId) {
    // Texts below the outer button are joined in list order, "Copper", "Pick", "0/14". "Start" is
    // left out because its own button can be pressed and takes it.
    const auto view = ConsoleView::Of({Element("Mine/Field", "Button", {0, 0, 100, 60}),
                                       Element("Mine/Field/Name", "Text", kSmall, "Copper"),
                                       Element("Mine/Field/Start", "Button", kSmall),
                                       Element("Mine/Field/Start/Label", "Text", kSmall, "Start"),
                                       Element("Mine/Field/Pick", "Button", kSmall, "", false),
                                       Element("Mine/Field/Pick/Label", "Text", kSmall, "Pick"),
                                       Element("Mine/Field/Output", "Text", kSmall, "0/14")},
                                      100, 200);
    // A disabled one cannot be pressed: its text stays on the outer button.
    EXPECT_EQ(view.Text(),
              "== Mine ==\n"
              "  E1 Button \"Copper Pick 0/14\"\n"
              "    E2 Button \"Start\"\n");
    ASSERT_NE(view.Find("E2"), nullptr);
    EXPECT_EQ(view.Find("E2")->element.path, "Mine/Field/Start");
}

TEST(ConsoleViewTest, AFullScreenDimmerThatCatchesTapsHidesWhatLiesBelowIt) {
    // The dimmer is second in the list, so Hall lies under it and Popup/Ok above it. Only what
    // comes before the dimmer is hidden.
    const auto screen = std::vector<ScreenElement>{Element("Hall/Start", "Button", kSmall, "Start"),
                                                   Element("Popup/Dimmer", "Image", kWhole, "", true, true),
                                                   Element("Popup/Ok", "Button", kSmall)};
    EXPECT_EQ(ConsoleView::Of(screen, 100, 200).Text(), "== Popup ==\n  E1 Button <Ok>\n");
    // One that lets taps through, or does not cover the screen, hides nothing.
    auto through = screen;
    through[1].raycastTarget = false;
    EXPECT_EQ(ConsoleView::Of(through, 100, 200).groups.size(), 2u);
    // The dimmer is 100 wide, so on a screen of 101 it leaves a strip uncovered and Hall stays
    // listed.
    EXPECT_EQ(ConsoleView::Of(screen, 101, 200).groups.size(), 2u);
    // A dimmer that is a button (a tap on it closes the dialog) blocks as well.
    auto button = screen;
    button[1].kind = "Button";
    EXPECT_EQ(ConsoleView::Of(button, 100, 200).groups.size(), 1u);
}

namespace {
// A picture never catches taps here, so even one as large as the screen hides nothing.
ScreenElement Picture(std::string path, platform::UiRect rect, std::string sprite = "") {
    return {std::move(path), "Image", rect, "", std::move(sprite), {}, true, false};
}
// Cells are 18 wide at a pitch of 20, and y grows upwards, so a higher row number lies lower.
// Cell(2, 1) is {50, 130, 68, 148}.
platform::UiRect Cell(int column, int row) {
    const float x = 10.f + 20.f * column, y = 150.f - 20.f * row;
    return {x, y, x + 18, y + 18};
}
}  // namespace

TEST(ConsoleViewTest, ImagesThatTellSomethingMarkTheirCellAndIconButtonsAreNamed) {
    // Child pictures are read by name and sprite and turned into words on their cell: two active
    // stars give ★★☆☆☆, the frame sprite gives its colour. "Block" must not pass for a lock, and
    // Backdrop has nothing to tell, so neither is printed. Three stars without a cell get a line
    // of their own. Name prefixes such as "Button_" and "btn" are cut from a button's name.
    const auto view = ConsoleView::Of({Picture("Bag/Cell", kSmall, "equipment_frame_purple"),
                                       Element("Bag/Cell/Item_Lv", "Text", kSmall, "+3"),
                                       Picture("Bag/Cell/Stars/Star/Star_Activie0", kSmall),
                                       Picture("Bag/Cell/Stars/Star/Star_Activie1", kSmall),
                                       Picture("Bag/Cell/Lock", kSmall),
                                       Picture("Bag/Cell/Selected", kSmall),
                                       Picture("Bag/Backdrop", kSmall),
                                       Picture("Bag/Block", kSmall),
                                       Picture("Bag/Row/Star_0", kSmall),
                                       Picture("Bag/Row/Star_1", kSmall),
                                       Picture("Bag/Row/Star_2", kSmall),
                                       Element("Bag/Button_Settings", "Button", kSmall),
                                       Element("Bag/btnAddGold", "Button", kSmall),
                                       Element("Bag/Chest", "Button", kSmall),
                                       Picture("Bag/Chest/Icon", kSmall, "Chest31"),
                                       Element("Bag/Tab", "Button", kSmall, "", true),
                                       Element("Bag/Tab/Label", "Text", kSmall, "Items"),
                                       Picture("Bag/Tab/Label/Tab_Focus0", kSmall)},
                                      100, 200);
    EXPECT_EQ(view.Text(),
              "== Bag ==\n"
              "  E1 Image \"+3\" \u2605\u2605\u2606\u2606\u2606 frame purple locked selected\n"
              "    E2 Image \u2605\u2605\u2605\u2606\u2606\n"
              "  E3 Button <Settings>\n"
              "  E4 Button <AddGold>\n"
              "  E5 Button icon Chest31\n"
              "  E6 Button \"Items\" focus\n");
}

TEST(ConsoleViewTest, SameSizedSiblingCellsInRowsShowAsATableAndABottomBarAsPages) {
    std::vector<ScreenElement> screen;
    // Five buttons fill the first row and two places of the second; the locked picture after them
    // takes the sixth place, so the grid holds buttons and pictures alike.
    for (int i = 0; i < 5; ++i) screen.push_back(Element("Bag/Grid/empty" + std::to_string(i), "Button", Cell(i % 3, i / 3)));
    screen.push_back(Picture("Bag/Grid/Locked", Cell(2, 1)));
    screen.push_back(Picture("Bag/Grid/Locked/Lock", Cell(2, 1)));
    // A column of same-sized slots is no table.
    for (int i = 0; i < 4; ++i) screen.push_back(Element("Bag/Worn/Slot" + std::to_string(i), "Button", Cell(4, i)));
    // The bar is a single row at the bottom edge. It is not drawn as a table but read as pages,
    // and its highlighted button tells which page is open: Page1, counted from 0, of "0-2".
    for (int i = 0; i < 3; ++i) screen.push_back(Element("Bag/Bottom/Page" + std::to_string(i), "Button", {20.f * i, 0, 20.f * i + 18, 20}));
    const auto view = ConsoleView::Of(screen, 100, 200, {{"Bag/Bottom/Page1", "highlighted"}});
    EXPECT_EQ(view.Text(),
              "== Bag page 1 (0-2) ==\n"
              "  grid E1-E6\n"
              "  | E1 <empty0> | E2 <empty1> | E3 <empty2> |\n"
              "  | E4 <empty3> | E5 <empty4> | E6 locked |\n"
              "  E7 Button <Slot0>\n"
              "  E8 Button <Slot1>\n"
              "  E9 Button <Slot2>\n"
              "  E10 Button <Slot3>\n"
              "  E11 Button <Page0>\n"
              "  E12 Button <Page1> highlighted\n"
              "  E13 Button <Page2>\n");
    ASSERT_NE(view.Paged(), nullptr);
    EXPECT_EQ(view.Paged()->bar, (std::vector<std::string>{"E11", "E12", "E13"}));
    EXPECT_EQ(view.Paged()->page, 1);
}

// A toast, a fly-in reward and floating combat texts appearing number in a series of their own:
// the skill and claim buttons keep their ids.
TEST(ConsoleViewTest, TransientsNeverMoveTheIdsOfTheRest) {
    // Numbering starts at the topmost screen, so Claim is E1 and Skill is E2, although Skill comes
    // first in the list.
    const std::vector<ScreenElement> lasting{Element("CombatUI/Skill", "Button", kSmall),
                                             Element("CombatUI/Skill/Name", "Text", kSmall, "雷鸣斩"),
                                             Element("LootAlert/Claim", "Button", kSmall),
                                             Element("LootAlert/Claim/Label", "Text", kSmall, "领取")};
    auto withTransients = lasting;
    auto floating = Element("Canvas/CombatFloatTips/FloatTips(Clone)", "Text", kSmall, "60");
    // The flag is set by hand because Element has no parameter for it.
    floating.floating = true;
    withTransients.push_back(floating);
    withTransients.push_back(Picture("Root/DynamicCanvas/FlyEffect(Clone)/Icon", kSmall, "gold"));
    withTransients.push_back(Element("Toast/Text", "Text", kSmall, "怒气不足~"));
    const auto before = ConsoleView::Of(lasting, 100, 200), after = ConsoleView::Of(withTransients, 100, 200);
    // The same label is looked up in both views, and its id must not differ, or a command typed
    // while a toast appears would hit another button.
    for (const char* label : {"雷鸣斩", "领取"}) {
        ASSERT_EQ(before.Labelled(label).size(), 1u);
        ASSERT_EQ(after.Labelled(label).size(), 1u);
        EXPECT_EQ(before.Labelled(label)[0]->id, after.Labelled(label)[0]->id) << label;
    }
    EXPECT_EQ(after.Text(),
              "== Toast ==\n"
              "  T1 Text \"怒气不足~\"\n"
              "== FlyEffect(Clone) ==\n"
              "  T2 Image icon gold\n"
              "== CombatFloatTips ==\n"
              "  T3 Text \"60\"\n"
              "== LootAlert ==\n"
              "  E1 Button \"领取\"\n"
              "== CombatUI ==\n"
              "  E2 Button \"雷鸣斩\"\n");
    ASSERT_NE(after.Find("t1"), nullptr);
    // Only the two buttons count as pressable; the T elements do not.
    EXPECT_EQ(after.Pressable(), (std::vector<std::string>{"E1", "E2"}));
}

TEST(ConsoleViewTest, LabelsFindTheirElementsAndQuotedTextsEscapeTheirQuotes) {
    // Three elements contain "进入", which lets the cases below tell exact matches from partial ones
    // and buttons from plain texts.
    const auto view = ConsoleView::Of({Element("Hall/Title", "Text", kSmall, "进入战斗"),
                                       Element("Hall/Fight", "Button", kSmall),
                                       Element("Hall/Fight/Label", "Text", kSmall, "进入"),
                                       Element("Hall/Fight2", "Button", kSmall),
                                       Element("Hall/Fight2/Label", "Text", kSmall, "进入战斗"),
                                       Element("Hall/Button_Settings", "Button", kSmall),
                                       Element("Hall/Say", "Text", kSmall, "say \"hi\" \\o/")},
                                      100, 200);
    struct Case {
        const char* label;
        std::vector<std::string> ids;
    };
    // An exact label beats one that merely contains it: "进入" gives E2 alone. Among equal matches a
    // button beats a text, so "进入战斗" gives E3 and not the title E1. A plain text is found when no
    // button matches, as "hi" shows.
    for (const Case& c : {Case{"进入", {"E2"}}, Case{"进入战斗", {"E3"}}, Case{"战斗", {"E3"}},
                          Case{"settings", {"E4"}}, Case{"<Settings>", {"E4"}}, Case{"hi", {"E5"}}, Case{"无", {}}}) {
        std::vector<std::string> ids;
        for (const auto* item : view.Labelled(c.label)) ids.push_back(item->id);
        EXPECT_EQ(ids, c.ids) << c.label;
    }
    EXPECT_NE(view.Text().find("E5 Text \"say \\\"hi\\\" \\\\o/\""), std::string::npos) << view.Text();
}

// A tap on a dimmer lands on a point of it that nothing drawn over it covers, not on its centre.
TEST(ConsoleViewTest, ADimmerIsTappedWhereNoDialogCoversIt) {
    // The panel takes everything below y 150 and Ok the left half above it, which leaves the upper
    // right quarter for the tap. The backdrop covers the whole screen but must not count, or no
    // free point would remain.
    const auto view = ConsoleView::Of({Element("Popup/Dimmer", "Button", kWhole, "", true, true),
                                       Picture("Popup/Dimmer/Panel", {0, 0, 100, 150}),
                                       Picture("Popup/Dimmer/Backdrop", kWhole),
                                       Element("Popup/Dimmer/Ok", "Button", {0, 150, 50, 200})},
                                      100, 200);
    const auto* dimmer = view.Find("E1");
    ASSERT_NE(dimmer, nullptr);
    EXPECT_GT(dimmer->tapX, 50);
    EXPECT_GT(dimmer->tapY, 150);
    const auto* ok = view.Find("E2");
    ASSERT_NE(ok, nullptr);
    // An ordinary button is tapped at its centre: (0 + 50) / 2 and (150 + 200) / 2.
    EXPECT_FLOAT_EQ(ok->tapX, 25);
    EXPECT_FLOAT_EQ(ok->tapY, 175);
}
