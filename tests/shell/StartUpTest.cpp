// The game started as a player sees it, headless over the shipped data and the SDK stand-ins: the
// story screen, the consent and the login, the home hall, its tick and daily reset, pause and
// quit, and a second start in the same writable folder. Screens are read through the screen
// snapshot and tapped through the UI ray cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/async/Scheduler.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Settings.h"
#include "platform/input/Screen.h"
#include "platform/save/SaveFile.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SdkWorker.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScreenSnapshot.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "framework/time/NetworkTime.h"
#include "progression/save/JsonFields.h"
#include "progression/save/SaveConsts.h"
#include "progression/manager/TaskController.h"
#include "progression/unlock/StartupManager.h"
#include "support/BootFixture.h"
#include "progression/bonus/BonusController.h"
#include "progression/shop/ShopController.h"
#include "progression/stage/StageController.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "shell/home/MainController.h"
#include "shell/setting/SettingController.h"
#include "shell/login/LoginController.h"
#include "shell/login/StoryUI.h"
#include "shell/ui/UIManager.h"

namespace {
namespace fs = std::filesystem;
using game::App;
using platform::ScreenSnapshot;

constexpr float kFrame = 1.0f / 64;
// 2026-12-27 20:56:00, with the device's zone at UTC.
constexpr int64_t kStartUtcMs = 1798404960000;
constexpr int64_t kMinuteMs = 60'000;

std::vector<std::string> saveSteps;

// The login controller with its settings and shop steps recorded, and whether the player's
// offline stamp was still unset in memory when they ran.
class RecordingLoginController : public game::LoginController {
protected:
    void SaveSetting() override {
        saveSteps.push_back("SaveSetting" + Stamped());
        LoginController::SaveSetting();
    }
    void SaveShop() override {
        saveSteps.push_back("SaveShop" + Stamped());
        LoginController::SaveShop();
    }

private:
    static std::string Stamped() {
        auto& record = game::PlayerManager::Instance().PlayerVo;
        return record && record->OfflineDate && *record->OfflineDate == game::NetworkTime::Instance().GetCurrentTime()
                   ? " after stamp"
                   : "";
    }
};

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveSteps.clear();
        platform::DeviceClock::SetFake(kStartUtcMs, 0);
        platform::Screen::Current().width = 1080;
        platform::Screen::Current().height = 1920;
    }
    void TearDown() override {
        platform::Screen::Current().width = 1280;
        platform::Screen::Current().height = 720;
    }

    // A fresh world whose saves go to `folder`, with fresh controllers in the root injector.
    std::unique_ptr<shelltest::Boot> Start(const std::string& folder, bool storedLogin) {
        auto boot = std::make_unique<shelltest::Boot>();
        platform::Settings::Set("PersistentDataPath", folder);
        platform::Settings::Set("SDK_LOGIN_SESSION", storedLogin ? "valid" : "none");
        App::Injector().Bind<game::LoginController>(std::make_shared<RecordingLoginController>());
        App::Injector().Bind(std::make_shared<game::MainController>());
        App::Injector().Bind(std::make_shared<game::EquipController>());
        App::Injector().Bind(std::make_shared<game::TaskController>());
        App::Injector().Bind(std::make_shared<game::SettingController>());
        App::Injector().Bind(std::make_shared<game::ShopController>());
        App::Injector().Bind(std::make_shared<game::BonusController>());
        EXPECT_GT(boot->RunToStoryScreen(kFrame), 0);
        auto* input = platform::SceneObject::Create("EventSystem");
        input->AddComponent<platform::EventSystem>();
        input->DontDestroyOnLoad();  // taps reach the battle scene too
        return boot;
    }

    // Steps frames of `delta` for `seconds`, the device clock moving with them, SDK answers
    // delivered before each frame.
    static void Pass(float seconds, float delta = kFrame) {
        for (float passed = 0; passed < seconds - delta / 2; passed += delta) Frame(delta);
    }
    static void Frame(float delta = kFrame) {
        platform::SdkWorker::WaitIdle();
        platform::DeviceClock::Advance(static_cast<int64_t>(delta * 1000));
        platform::MainLoop::Step(delta);
    }
    static bool RunUntil(const std::function<bool()>& reached, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (reached()) return true;
            Frame();
        }
        return reached();
    }

    static bool Showing(const std::string& screen) {
        return game::UIManager::HasInstance() && game::UIManager::Instance().IsShowing(screen);
    }
    static const platform::ScreenElement* Find(const std::vector<platform::ScreenElement>& screen,
                                               const std::string& suffix) {
        for (auto it = screen.rbegin(); it != screen.rend(); ++it)
            if (it->path.ends_with(suffix)) return &*it;
        return nullptr;
    }
    static std::string TextOf(const std::string& suffix) {
        const auto screen = ScreenSnapshot::Take();
        const auto* element = Find(screen, suffix);
        return element ? element->text : "<not on screen>";
    }
    static bool TextShown(const std::string& text) {
        for (const auto& element : ScreenSnapshot::Take())
            if (element.text == text) return true;
        return false;
    }
    static bool OnScreen(const std::string& suffix) {
        const auto screen = ScreenSnapshot::Take();
        return Find(screen, suffix) != nullptr;
    }
    // A player's tap on the middle of the element, through the event system's ray cast.
    static void Tap(const std::string& suffix) {
        const auto screen = ScreenSnapshot::Take();
        const auto* element = Find(screen, suffix);
        ASSERT_NE(element, nullptr) << suffix << " is not on screen";
        platform::EventSystem::Current()->Tap(
            {(element->rect.xMin + element->rect.xMax) / 2, (element->rect.yMin + element->rect.yMax) / 2});
        Frame();
    }

    static std::shared_ptr<game::MainController> Hall() { return App::Injector().GetInstance<game::MainController>(); }
    static game::PlayerVo& Record() { return *game::PlayerManager::Instance().PlayerVo; }

    // The stored player record as the store file on storage holds it now.
    static nlohmann::json StoredRecord(const std::string& folder) {
        platform::SaveFile file(fs::path(folder) / "archive0/store.json");
        const nlohmann::json* record = file.Find(game::SaveConsts::PlayerVo);
        return record ? *record : nlohmann::json();
    }

    // With a stored login the typewriter's end starts the age check, which lets the player in;
    // the hall follows once the loading has finished.
    void EnterHall() {
        ASSERT_TRUE(RunUntil([] { return Showing("MainUI") && !Showing("LoadingUI"); }));
        Pass(0.6f);  // the offline bonus's turn
    }

    testdata::TempDataFolder saves;
};

TEST_F(StartUpTest, FirstStartConsentLoginHallSwipeTickAndReset) {
    auto boot = Start(saves.Path(), false);

    // The story types itself out; after a second the login button and the unticked consent row.
    Pass(1.2f);
    EXPECT_TRUE(OnScreen("Popup/Button_Login"));
    EXPECT_TRUE(OnScreen("Privacy/CheckPrivacy"));
    EXPECT_FALSE(OnScreen("Popup/Text_Tips"));
    Tap("StoryUI/Dimed");  // not logged in: only the click
    EXPECT_TRUE(Showing("StoryUI"));

    // The login button without consent asks first; confirming saves the consent at once.
    Tap("Popup/Button_Login");
    ASSERT_TRUE(RunUntil([] { return Showing("Alert"); }));
    Pass(0.1f);
    EXPECT_EQ(TextOf("Alert/Popup/Text_Info"), "是否确认同意隐私协议");
    Tap("Alert/Popup/Button_Ok");
    platform::SaveFile system(fs::path(saves.Path()) / "system.json");
    ASSERT_NE(system.Find(game::SaveConsts::PrivacyCheckOn), nullptr);
    EXPECT_EQ(*system.Find(game::SaveConsts::PrivacyCheckOn), true);

    // The platform login and the age check let the player in; the hall is built.
    EnterHall();
    EXPECT_FALSE(game::UIManager::Instance().Exists("StoryUI"));
    EXPECT_EQ(TextOf("Stats_Gold/txtGold"), "10000");
    EXPECT_EQ(TextOf("Stats_Gem/txtGem"), "1000");
    EXPECT_EQ(TextOf("Stats_Energe/txtPower"), "200/200");
    EXPECT_EQ(Hall()->currentScreenIndex, 1);
    EXPECT_EQ(TextOf("EquipUI/Popup/Group_Bottom/Bottom_Menu/BagTotal"), "0/24");
    EXPECT_FALSE(OnScreen("BlessUI/Text_Title"));

    // A swipe to the shop; the forge is still locked at level 1 and only toasts.
    Tap("Bottom/Button_Shop");
    Pass(0.6f);
    EXPECT_EQ(Hall()->currentScreenIndex, 3);
    EXPECT_EQ(TextOf("SpecialUI/SpecialChest"), "限时宝箱");
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("EquipUI"));
    Tap("Bottom/Button_Forge");
    Pass(0.2f);
    EXPECT_EQ(Hall()->currentScreenIndex, 3);
    EXPECT_TRUE(TextShown("5级开启~"));

    // The tick: power back by one every third minute, the record autosaved every fifth. The game
    // clock passes 21:00 on the way, which resets the day's ad count.
    Record().SetPower(100);
    Record().CurrentADStatsLootCount = 4;
    const nlohmann::json before = StoredRecord(saves.Path());
    Pass(4 * 60, 1.0f);
    EXPECT_EQ(TextOf("Stats_Energe/txtPower"), "101/200");
    EXPECT_EQ(StoredRecord(saves.Path()), before);
    Pass(60, 1.0f);
    EXPECT_EQ(StoredRecord(saves.Path()).value("_power", 0), 101);
    EXPECT_EQ(Record().CurrentADStatsLootCount, 0);  // reset at 21:00

    // A day later, just before 21:00, no reset yet; after it, the next one.
    Record().CurrentADStatsLootCount = 4;
    Pass(23 * 60 * 60 + 57 * 60, 60.0f);  // D+1 20:58
    EXPECT_EQ(Record().CurrentADStatsLootCount, 4);
    Pass(3 * 60, 60.0f);
    EXPECT_EQ(Record().CurrentADStatsLootCount, 0);
}

TEST_F(StartUpTest, PauseSavesInOrderAndASecondStartFindsTheSamePlayer) {
    {
        auto boot = Start(saves.Path(), true);
        EnterHall();
        Record().SetGold(12345);
        saveSteps.clear();
        platform::MainLoop::Pause(true);
        // The settings and the shop are saved before the offline stamp, then the record is written.
        EXPECT_EQ(saveSteps, (std::vector<std::string>{"SaveSetting", "SaveShop"}));
        const nlohmann::json stored = StoredRecord(saves.Path());
        EXPECT_EQ(stored.value("_gold", 0), 12345);
        EXPECT_EQ(stored.at("OfflineDate"),
                  nlohmann::json(std::optional<game::DateTime>(game::NetworkTime::Instance().GetCurrentTime())));
        platform::MainLoop::Pause(false);
        Record().SetGold(23456);
        Record().SetPower(50);
        platform::MainLoop::Quit();
    }
    platform::DeviceClock::Advance(30 * kMinuteMs);  // half an hour away
    auto boot = Start(saves.Path(), true);
    EnterHall();
    EXPECT_EQ(TextOf("Stats_Gold/txtGold"), "23456");
    EXPECT_EQ(TextOf("Stats_Energe/txtPower"), "60/200");  // 30 minutes of offline power
}

TEST_F(StartUpTest, APauseBeforeTheLoginKeepsTheTimeAway) {
    {
        auto boot = Start(saves.Path(), true);
        EnterHall();
        Record().SetPower(10);
        platform::MainLoop::Quit();
    }
    const nlohmann::json left = StoredRecord(saves.Path());
    platform::DeviceClock::Advance(60 * kMinuteMs);
    {
        // The story screen is up and the loading has finished, the player has not entered yet.
        platform::Settings::Set("SDK_AGE_CHECK", "ask");
        auto boot = Start(saves.Path(), true);
        ASSERT_TRUE(RunUntil([] {
            auto story = game::UIManager::Instance().viewDict.find("StoryUI");
            return story != game::UIManager::Instance().viewDict.end() &&
                   std::static_pointer_cast<game::StoryUI>(story->second)->isLoadCompleted;
        }));
        platform::MainLoop::Pause(true);
        EXPECT_EQ(StoredRecord(saves.Path()), left);
        platform::MainLoop::Quit();
        EXPECT_EQ(StoredRecord(saves.Path()), left);
    }
    platform::DeviceClock::Advance(30 * kMinuteMs);
    platform::Settings::Set("SDK_AGE_CHECK", "500");
    auto boot = Start(saves.Path(), true);
    EnterHall();
    EXPECT_EQ(TextOf("Stats_Energe/txtPower"), "40/200");  // 90 minutes away: 30 power
}

TEST_F(StartUpTest, AnUnreadableSaveShowsTheReasonAndIsNeverWrittenOver) {
    fs::create_directories(fs::path(saves.Path()) / "archive0");
    std::ofstream(fs::path(saves.Path()) / "archive0/store.json") << "not a save";
    auto boot = Start(saves.Path(), true);
    ASSERT_TRUE(RunUntil([] { return Showing("StartErrorUI"); }));
    Pass(0.1f);
    EXPECT_NE(TextOf("StartErrorUI/Popup/Text_Info").find("store.json"), std::string::npos);
    EXPECT_FALSE(Showing("LoadingUI"));
    EXPECT_FALSE(Showing("MainUI"));
    platform::MainLoop::Pause(true);
    platform::MainLoop::Quit();
    // The damaged copy is kept aside as it was; nothing new took its place.
    EXPECT_FALSE(fs::exists(fs::path(saves.Path()) / "archive0/store.json"));
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(fs::path(saves.Path()) / "archive0"))
        if (entry.path().filename().string().starts_with("store.json.bad-")) {
            std::ifstream in(entry.path());
            keptAside = std::string(std::istreambuf_iterator<char>(in), {}) == "not a save";
        }
    EXPECT_TRUE(keptAside);
}

// Both copies damaged: the first start sets them aside and shows why; the second start finds only
// the set-aside copies and still makes no new player. A new game is offered behind a question;
// confirmed, it starts, and its save is written beside the set-aside copies.
TEST_F(StartUpTest, BothCopiesDamagedRefuseANewPlayerAcrossStartsUntilThePlayerConfirms) {
    const fs::path archive = fs::path(saves.Path()) / "archive0";
    fs::create_directories(archive);
    std::ofstream(archive / "store.json") << "first damage";
    std::ofstream(archive / "store.json.bak") << "second damage";
    const auto damagedCopies = [&] {
        std::vector<std::string> copies;
        for (const auto& entry : fs::directory_iterator(archive)) {
            std::ifstream in(entry.path());
            const std::string content(std::istreambuf_iterator<char>(in), {});
            if (entry.path().filename().string().find(".bad-") != std::string::npos) copies.push_back(content);
        }
        std::sort(copies.begin(), copies.end());
        return copies;
    };
    const std::vector<std::string> bothCopies{"first damage", "second damage"};
    {
        auto boot = Start(saves.Path(), true);
        ASSERT_TRUE(RunUntil([] { return Showing("StartErrorUI"); }));
        Pass(0.1f);
        EXPECT_NE(TextOf("StartErrorUI/Popup/Text_Info").find("no save file layout"), std::string::npos);
        EXPECT_TRUE(OnScreen("StartErrorUI/Popup/Button_NewGame"));
        platform::MainLoop::Pause(true);
        platform::MainLoop::Quit();
    }
    EXPECT_FALSE(fs::exists(archive / "store.json"));
    EXPECT_EQ(damagedCopies(), bothCopies);

    auto boot = Start(saves.Path(), true);
    ASSERT_TRUE(RunUntil([] { return Showing("StartErrorUI"); }));
    Pass(0.1f);
    EXPECT_NE(TextOf("StartErrorUI/Popup/Text_Info").find("only damaged copies are left"), std::string::npos);
    EXPECT_FALSE(Showing("MainUI"));
    EXPECT_FALSE(fs::exists(archive / "store.json"));

    // The new game waits for the answer to its question.
    Tap("StartErrorUI/Popup/Button_NewGame");
    ASSERT_TRUE(RunUntil([] { return Showing("Alert"); }));
    Pass(0.1f);
    EXPECT_NE(TextOf("Alert/Popup/Text_Info").find("开始新游戏吗"), std::string::npos);
    EXPECT_FALSE(fs::exists(archive / "store.json"));
    Tap("Alert/Popup/Button_Ok");
    EnterHall();
    EXPECT_EQ(TextOf("Stats_Gold/txtGold"), "10000");
    platform::MainLoop::Pause(true);
    EXPECT_EQ(StoredRecord(saves.Path()).value("_gold", 0), 10000);
    EXPECT_EQ(damagedCopies(), bothCopies);
    platform::MainLoop::Quit();
}

TEST_F(StartUpTest, FeaturesOpenByLevelAndTheJumpsReachTheirScreens) {
    auto boot = Start(saves.Path(), true);
    EnterHall();
    auto& unlocks = game::StartupManager::Instance();
    struct Case {
        int level;
        bool forge, bless, abyss, other;
    };
    for (const Case& c : {Case{4, false, false, false, true}, Case{5, true, false, false, true},
                          Case{8, true, true, false, true}, Case{10, true, true, true, true}}) {
        SCOPED_TRACE(c.level);
        Record().SetLv(c.level);
        EXPECT_EQ(unlocks.CheckStartup("ForgeUI"), c.forge);
        EXPECT_EQ(unlocks.CheckStartup("BlessUI"), c.bless);
        EXPECT_EQ(unlocks.CheckStartup("AbyssUI"), c.abyss);
        EXPECT_EQ(unlocks.CheckStartup("ShopUI"), c.other);
    }
    // An opening is announced once per run.
    ASSERT_NE(unlocks.GetLvStartup(8), nullptr);
    EXPECT_EQ(unlocks.GetLvStartup(8)->moduleName, "祈福");
    unlocks.GetLvStartup(8)->isStartup = true;
    EXPECT_EQ(unlocks.GetLvStartup(8), nullptr);
    EXPECT_EQ(unlocks.GetLvStartup(9), nullptr);

    // After a defeat: equipment while low, the shop later, the forge once every slot is worn.
    struct Defeat {
        int level, worn;
        bool equip, shop, forge;
    };
    for (const Defeat& d : {Defeat{7, 3, true, false, false}, Defeat{8, 3, false, true, false},
                            Defeat{12, 8, false, false, true}, Defeat{10, 8, false, false, false}}) {
        SCOPED_TRACE(d.level);
        Record().RoleVo->DressEquips.clear();
        Record().SetLv(d.level);
        for (int i = 0; i < d.worn; ++i) Record().RoleVo->DressEquips.push_back(std::make_shared<game::EquipVo>());
        EXPECT_EQ(unlocks.CheckSkip2EquipWhenDeath(), d.equip);
        EXPECT_EQ(unlocks.CheckSkip2ShopWhenDeath(), d.shop);
        EXPECT_EQ(unlocks.CheckSkip2ForgeWhenDeath(), d.forge);
    }
    Record().RoleVo->DressEquips.clear();

    // Open now, the forge button swipes; the jumps of the win and lose screens reach their screens.
    Record().SetLv(5);
    Tap("Bottom/Button_Forge");
    EXPECT_EQ(Hall()->currentScreenIndex, 4);
    for (auto [module, index] : std::vector<std::pair<std::string, int>>{
             {"ShopUI", 3}, {"BlessUI", 0}, {"EquipUI", 1}, {"AbyssUI", 2}, {"ForgeUI", 4}}) {
        unlocks.Skip2GameModule(module);
        Pass(0.6f);
        EXPECT_EQ(Hall()->currentScreenIndex, index) << module;
    }
    unlocks.Skip2GameModule("Nowhere");
    EXPECT_EQ(Hall()->currentScreenIndex, 4);
    Pass(0.6f);
    EXPECT_EQ(TextOf("ForgeUI/Popup/Tips"), "放入一件装备，提升装备强化等级");
}
// A retreat brings the hall back with a page in view: the equipment page, swiped in from the stage
// page the fight was started from, or shown again where it stood when the fight started from it.
TEST_F(StartUpTest, ARetreatBringsTheHallBackWithItsEquipmentPageInView) {
    for (const bool fromStagePage : {true, false}) {
        SCOPED_TRACE(fromStagePage ? "from the stage page" : "from the equipment page");
        auto boot = Start(saves.Path(), true);
        EnterHall();
        if (fromStagePage) {
            Tap("Bottom/Button_Stage");
            Pass(0.6f);
            Tap("ButtonContent/btnEnter");
            Pass(1);
            Tap("StageUnitUI/Button_Fight");
        } else {
            // As the stage-unit screen asks for it, with the hall still on the equipment page.
            const auto& tables = *game::ConfigManager::Instance().tables;
            game::PlayerManager::Instance().CurrentStage = tables.TbStage().Get(1);
            App::Injector().GetInstance<game::StageController>()->RequestStageUnitBattle(false, tables.TbStageUnit().Get(1, 1));
        }
        ASSERT_TRUE(RunUntil([] { return OnScreen("CombatUI/Button_Home") && !Showing("LoadingUI"); }));
        Pass(1);
        Tap("CombatUI/Button_Home");
        ASSERT_TRUE(RunUntil([] { return OnScreen("Alert/Popup/Button_Ok"); }));
        Tap("Alert/Popup/Button_Ok");
        ASSERT_TRUE(RunUntil([] { return Showing("MainUI") && !Showing("LoadingUI"); }));
        Pass(0.6f);  // the swipe
        EXPECT_EQ(Hall()->currentScreenIndex, 1);
        EXPECT_TRUE(Showing("EquipUI"));
        EXPECT_EQ(TextOf("EquipUI/Popup/Group_Bottom/Bottom_Menu/BagTotal"), "0/24");
        EXPECT_FALSE(Showing("StageUI"));
        EXPECT_FALSE(Showing("StageUnitUI"));
        platform::MainLoop::Quit();
    }
}
}  // namespace
