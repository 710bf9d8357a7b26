/*
 * Opens the alert dialog through the screen manager, clicks its buttons and checks which action
 * ran, which texts and buttons are visible and what stays in the static callback store.
 * Alert::Show returns nothing to these tests, so Open fetches the dialog under its name once it is
 * mounted. The same dialog object serves every later show, which is why the tests keep using the
 * pointer from their first Open. The actions run inside the click, so results are checked straight
 * after it without stepping frames.
 */
#include <gtest/gtest.h>

#include "support/ShellFixture.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"

using game::Alert;

namespace {
class AlertTest : public shelltest::ShellTest {
protected:
    // Steps at most 200 frames until the dialog is both mounted and showing. If it already is, as
    // on a second Open, no frame is stepped, so the caller sees what Show itself changed. The
    // result can be null if the dialog never appears.
    std::shared_ptr<Alert> Open(const std::string& title, Alert::Action confirm, Alert::Action cancel,
                                Alert::AlertStyle style = Alert::AlertStyle::Style_OK) {
        Alert::Show(title, "content", "OK", style, std::move(confirm), std::move(cancel));
        for (int i = 0; i < 200 && !(Screen() && Screen()->hadMount && Screen()->isShowing()); ++i) Step();
        return Screen();
    }
    // Gives null until the screen manager has an entry named "Alert". The unchecked cast relies on
    // that name being used for no other screen type.
    static std::shared_ptr<Alert> Screen() {
        auto& screens = game::UIManager::Instance().viewDict;
        auto found = screens.find("Alert");
        return found == screens.end() ? nullptr : std::static_pointer_cast<Alert>(found->second);
    }
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(AlertTest, EachButtonRunsItsActionClosesTheDialogAndForgetsBothActions) {
    using Style = Alert::AlertStyle;
    struct Case {
        const char* button;
        Style style;
        const char* ran;
    };
    for (const Case& c : {Case{"Button_Ok", Style::Style_OK, "confirm"}, Case{"Button_AD", Style::Style_AD, "confirm"},
                          Case{"Button_Close", Style::Style_OK, "cancel"}, Case{"Dimed", Style::Style_AD, "cancel"}}) {
        SCOPED_TRACE(c.button);
        // One dialog and one record serve all four cases, so without this the second case would
        // find two entries.
        calls.clear();
        auto alert = Open("t", [&] { calls.push_back("confirm"); }, [&] { calls.push_back("cancel"); }, c.style);
        Click(alert->transform()->Find(alert->comps->Table().Path(c.button))->GetComponent<platform::Button>());
        EXPECT_EQ(calls, std::vector<std::string>{c.ran});
        EXPECT_FALSE(alert->isShowing());
        // The store is static and outlives the dialog's closing. An action left in it would keep
        // its captured references past the test that made them.
        EXPECT_FALSE(Alert::Callbacks().OnConfirmCallback);
        EXPECT_FALSE(Alert::Callbacks().OnCloseCallback);
    }
}

TEST_F(AlertTest, TheStyleChoosesTheConfirmButtonAndTheDefaultFormIsAPlainOk) {
    auto alert = Open("title", nullptr, nullptr, Alert::AlertStyle::Style_AD);
    EXPECT_EQ(alert->comps->Text_Title->text, "title");
    EXPECT_EQ(alert->comps->Text_Info->text, "content");
    EXPECT_TRUE(alert->comps->Button_AD->gameObject()->ActiveSelf());
    EXPECT_FALSE(alert->comps->Button_Ok->gameObject()->ActiveSelf());
    EXPECT_EQ(alert->comps->Text_AD->text, "OK");
    Click(alert->comps->Button_Ok);  // hidden in this style: nothing happens
    EXPECT_TRUE(alert->isShowing());
    Click(alert->comps->Button_AD);  // no actions: the dialog only closes
    EXPECT_FALSE(alert->isShowing());

    // This form takes neither button label nor style, so it has to undo the Style_AD look of the
    // previous show. One frame is enough because the dialog is already mounted.
    Alert::Show("t2", "c2", nullptr, nullptr);
    Step();
    EXPECT_TRUE(alert->isShowing());
    EXPECT_TRUE(alert->comps->Button_Ok->gameObject()->ActiveSelf());
    EXPECT_FALSE(alert->comps->Button_AD->gameObject()->ActiveSelf());
    EXPECT_EQ(alert->comps->Text_Ok->text, "确定");
    EXPECT_EQ(alert->transform()->localPosition.z, -1500);
}

TEST_F(AlertTest, ASecondShowWhileOpenReplacesTheTextsAndTheActions) {
    auto alert = Open("first", [&] { calls.push_back("first"); }, nullptr);
    Open("second", [&] { calls.push_back("second"); }, nullptr);
    EXPECT_TRUE(alert->isShowing());
    EXPECT_EQ(alert->comps->Text_Title->text, "second");
    Click(alert->comps->Button_Ok);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(AlertTest, AnAlertOpenedFromAnActionIsClosedAndClearedWhenTheActionReturns) {
    auto alert = Open("first", [&] {
        calls.push_back("first");
        Alert::Show("nested", "c", [&] { calls.push_back("nested"); }, nullptr);
        // While the first action is still running, the store already holds the nested alert's
        // action. The clearing comes after the action returns, so it wipes the nested one as well.
        EXPECT_EQ(Alert::Callbacks().OnConfirmCallback != nullptr, true);
    }, nullptr);
    Click(alert->comps->Button_Ok);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(alert->comps->Text_Title->text, "nested");  // it was opened on the one dialog
    EXPECT_FALSE(alert->isShowing());
    EXPECT_FALSE(Alert::Callbacks().OnConfirmCallback);
}
