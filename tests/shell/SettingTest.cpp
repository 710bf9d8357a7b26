#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "config/ConfigManager.h"
#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "framework/events/Messenger.h"
#include "progression/manager/PlayerManager.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "shell/WidgetFixture.h"
#include "shell/ports/SettingPopups.h"
#include "shell/setting/SettingController.h"
#include "shell/setting/SettingUI.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Toast.h"

using game::GameConfig;
using game::SettingController;

namespace {

// The reward preview: a claim credits the loot's gold in memory and reports the claim.
class RecordingPopups : public game::SettingPopups {
public:
    void ShowLootAlert(const std::shared_ptr<const game::Loot>& loot, std::function<void()> onClaimed) override {
        shown.push_back(loot->Id);
        claimed = std::move(onClaimed);
    }
    void ShowDecomposeSettingUI() override { ++decompose; }
    void Claim(int gold) {
        game::PlayerManager::Instance().PlayerVo->AddGold(gold);
        claimed();
    }

    std::vector<int> shown;
    std::function<void()> claimed;
    int decompose = 0;
};

class SettingTest : public shelltest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        InstallTables();
        game::SaveManager::Instance().SetCurrentArchive(0);
        game::PlayerManager::Instance().PlayerVo = std::make_shared<game::PlayerVo>();
        game::Port<game::SettingPopups>::Install(popups);
    }
    void TearDown() override {
        WidgetTest::TearDown();
    }

    // The shipped tables, with gift codes of our own: an upper-case code that can never match,
    // two rows of one code and a code whose loot is gone.
    static void InstallTables() {
        const std::string folder = std::string(GAME_DATA_DIR) + "/AssetBundles/Android/config/tables/json/";
        game::ConfigManager::Instance().PrepareTables([&](const std::string& file) {
            if (file == "tbcdkey")
                return nlohmann::json::parse(R"([
                    {"id": 1, "name": "a", "code": "tianyuanxinshou", "loot_id": 43001, "desc": ""},
                    {"id": 2, "name": "b", "code": "Shouting", "loot_id": 43001, "desc": ""},
                    {"id": 3, "name": "c", "code": "twice", "loot_id": 43002, "desc": ""},
                    {"id": 4, "name": "d", "code": "twice", "loot_id": 43003, "desc": ""},
                    {"id": 5, "name": "e", "code": "gone", "loot_id": 999999, "desc": ""},
                    {"id": 6, "name": "f", "code": "caf\u00e9", "loot_id": 43001, "desc": ""}
                ])");
            std::ifstream in(folder + file + ".json");
            return nlohmann::json::parse(in);
        });
    }

    std::shared_ptr<game::Toast> ToastScreen() {
        auto& views = game::UIManager::Instance().viewDict;
        auto found = views.find("Toast");
        return found == views.end() ? nullptr : std::static_pointer_cast<game::Toast>(found->second);
    }
    // The text of the last toast shown, once the toast screen is up.
    std::string LastToast() {
        Step(10);
        auto toast = ToastScreen();
        return toast && toast->currentIndex() >= 0 ? toast->contents[toast->currentIndex()]->text : "";
    }
    std::shared_ptr<game::SettingUI> ShowPopup() {
        auto controller = Injector().GetInstance<SettingController>();
        controller->ShowSettingUI();
        for (int i = 0; i < 100 && !controller->_settingUI; ++i) Step();
        EXPECT_TRUE(controller->_settingUI);
        Run(0.25f);  // the switches have slid to the stored flags
        platform::AudioLog::Clear();  // the popup's own opening sound
        return controller->_settingUI;
    }
    const std::vector<int>& Picked() const { return game::PlayerManager::Instance().PlayerVo->PickedCdkeyIds; }

    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    SettingController controller;
};

}  // namespace

TEST_F(SettingTest, TheSwitchesAreOnWithoutASaveAndKeepWhatTheLastLogoutSaved) {
    GameConfig::Current().MusicStartup = GameConfig::Current().AudioStartup = false;
    controller.LoadSetting();  // first start: nothing stored
    EXPECT_TRUE(GameConfig::Current().MusicStartup);
    EXPECT_TRUE(GameConfig::Current().AudioStartup);

    GameConfig::Current().MusicStartup = false;
    controller.SaveSetting();
    game::SaveManager::ResetInstance();  // the next start reads the file again
    GameConfig::Current().MusicStartup = true;
    controller.LoadSetting();
    EXPECT_FALSE(GameConfig::Current().MusicStartup);
    EXPECT_TRUE(GameConfig::Current().AudioStartup);
}

TEST_F(SettingTest, ThePopupShowsTheFlagsWithoutRaisingAndItsSwitchesChangeThem) {
    GameConfig::Current().MusicStartup = false;
    int notified = 0;
    auto listener = game::Messenger::AddListener("OnShowModelNotify", [&notified] { ++notified; });
    auto popup = ShowPopup();
    auto& comps = *popup->comps;
    EXPECT_FALSE(comps.Switch_Music->IsOn());
    EXPECT_TRUE(comps.Switch_Audio->IsOn());
    EXPECT_TRUE(comps.InputFieldCode->isFocused());
    EXPECT_EQ(comps.Text_Version->text, "版本号：1.0.5");
    EXPECT_TRUE(platform::AudioLog::Started().empty());  // setting the switches sounded nothing

    Click(comps.Switch_Music->comps->HandleOff);  // music on: the current scene's music starts
    EXPECT_TRUE(GameConfig::Current().MusicStartup);
    Click(comps.Switch_Audio->comps->HandleOn);
    EXPECT_FALSE(GameConfig::Current().AudioStartup);
    // the second click sounds before the sound goes off
    EXPECT_EQ(platform::AudioLog::Started(), (std::vector<std::string>{"Click", "HallLoop", "Click"}));
    popup->CloseSelf();
    Step(2);
    EXPECT_EQ(notified, 1);
    game::Messenger::RemoveListener("OnShowModelNotify", listener);
}

TEST_F(SettingTest, TheConfirmButtonAsksForACodeOrRedeemsTheTypedOne) {
    auto popup = ShowPopup();
    auto& comps = *popup->comps;
    Click(comps.Button_Ok);
    EXPECT_EQ(LastToast(), "请输入兑换码~");
    EXPECT_TRUE(comps.InputFieldCode->isFocused());
    RunTimers(0.25f);  // the button's 0.2 s block has passed
    comps.InputFieldCode->SetText("TianYuanXinShou");
    Click(comps.Button_Ok);
    EXPECT_EQ(popups->shown, std::vector<int>{43001});
    Click(comps.Button_DecomposeSetting);
    EXPECT_EQ(popups->decompose, 1);
}

TEST_F(SettingTest, GiftCodesAreMatchedLowerCasedAndExactly) {
    struct Case {
        std::string typed;
        std::string toast;  // empty: the reward preview opens
        int loot;
    };
    const Case cases[] = {
        {"tianyuanxinshou", "", 43001},
        {"TIANYUANxinshou", "", 43001},  // typed in any case
        {"Shouting", "兑换码不存在~", 0},  // a table code with an upper-case letter never matches
        {"twice", "", 43002},  // the first of two rows with one code
        {"gone", "兑换码礼品已过期~", 0},
        {"tianyuanxinshou ", "兑换码不存在~", 0},  // compared exactly, no trimming
        {"caf\u00c9", "兑换码不存在~", 0},  // only ASCII letters are folded
        {"caf\u00e9", "", 43001},
        {std::string(65, 'a'), "兑换码不存在~", 0},
        {"nosuchcode", "兑换码不存在~", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        popups->shown.clear();
        controller.ProcessCdkeyCode(c.typed);
        EXPECT_EQ(popups->shown, c.loot ? std::vector<int>{c.loot} : std::vector<int>{});
        if (!c.toast.empty()) {
            EXPECT_EQ(LastToast(), c.toast);
        }
    }
    EXPECT_TRUE(Picked().empty());  // opening the preview redeems nothing
}

TEST_F(SettingTest, AClaimedCodeIsFlushedWithItsRewardAndUsedOnlyOnce) {
    controller.ProcessCdkeyCode("tianyuanxinshou");
    popups->Claim(500);
    EXPECT_EQ(LastToast(), "恭喜，兑换成功~");
    popups->claimed();  // a second report of the same claim marks nothing more
    EXPECT_EQ(Picked(), std::vector<int>{1});

    game::SaveManager::ResetInstance();  // what reached the disk
    game::SaveManager::Instance().SetCurrentArchive(0);
    auto stored = game::SaveManager::Instance().Load<game::PlayerVo>(game::SaveConsts::PlayerVo, game::SaveType::Store);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PickedCdkeyIds, std::vector<int>{1});
    EXPECT_EQ(stored->Gold(), 500);

    popups->shown.clear();
    controller.ProcessCdkeyCode("TianYuanXinShou");
    EXPECT_EQ(LastToast(), "兑换码已兑换~");
    EXPECT_TRUE(popups->shown.empty());
}

TEST(CdkeyText, OnlyAsciiLettersAreLowerCased) {
    EXPECT_EQ(SettingController::NormalizeCdkey("AbZ09-\xC3\x89\xFF"), "abz09-\xC3\x89\xFF");
}
