/*
 * Tests three small helpers: setting a float property of an equipment row by name, reading a JSON
 * array into a vector, and rolling a number in a text from one value to another. The first two are
 * plain calls with a result to compare. The roll runs on a timer, so its tests advance the clock
 * and the TimerManager one frame at a time and read the text in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/tables/EquipRows.h"
#include "framework/core/TimerManager.h"
#include "framework/utils/JsonHelper.h"
#include "framework/utils/NumEffectUtils.h"
#include "framework/utils/ReflectUtils.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using game::Equip;
using game::ReflectUtils;

TEST(ReflectUtilsTest, SetsTheNamedEquipmentPropertyOnTheSharedRow) {
    auto row = std::make_shared<const Equip>();
    // A second holder shows that the write changes the shared row itself and not a copy, although
    // both pointers are to const.
    std::shared_ptr<const Equip> otherHolder = row;
    for (std::string_view name : Equip::DerivedAttrNames()) ReflectUtils::SetPropertyValue(row, name, 0.5f);
    EXPECT_FLOAT_EQ(otherHolder->CriticalRate, 0.5f);
    EXPECT_FLOAT_EQ(otherHolder->Suck, 0.5f);

    // Only the named property may change; GrassBonus keeps the 0.5 from the loop above.
    ReflectUtils::SetPropertyValue(row, "WindBonus", 0.25f);
    EXPECT_FLOAT_EQ(row->WindBonus, 0.25f);
    EXPECT_FLOAT_EQ(row->GrassBonus, 0.5f);

    ReflectUtils::SetPropertyValue(row, "windBonus", 9.0f);  // names match exactly
    ReflectUtils::SetPropertyValue(row, "Attack", 9.0f);     // not a settable property
    ReflectUtils::SetPropertyValue(row, "NoSuchProperty", 9.0f);
    EXPECT_FLOAT_EQ(row->WindBonus, 0.25f);
    EXPECT_EQ(row->Attack, 0);
    // A null row is ignored, like an unknown name.
    EXPECT_NO_THROW(ReflectUtils::SetPropertyValue(std::shared_ptr<const Equip>(), "Dodge", 1.0f));
}

namespace {
struct Reward {
    int id = 0;
    std::string name;
};
// Has to stand in the namespace of Reward, where the JSON library finds it by argument-dependent
// lookup. `at` throws when a key is absent.
void from_json(const nlohmann::json& json, Reward& reward) {
    reward.id = json.at("id").get<int>();
    reward.name = json.at("name").get<std::string>();
}
}  // namespace

TEST(JsonHelperTest, ReadsABareArray) {
    EXPECT_EQ(game::JsonHelper::GetJsonArray<int>("[3, 1, 2]"), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(game::JsonHelper::GetJsonArray<int>("[]").empty());
    auto rewards =
        game::JsonHelper::GetJsonArray<Reward>(R"([{"id": 7, "name": "gold"}, {"id": 8, "name": "gem"}])");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].name, "gem");
    // Broken syntax and a wrong element type both throw, and neither gives a partial vector.
    EXPECT_THROW(game::JsonHelper::GetJsonArray<int>("[1, 2"), nlohmann::json::exception);
    EXPECT_THROW(game::JsonHelper::GetJsonArray<int>(R"(["a"])"), nlohmann::json::exception);
}

namespace {
class NumEffectUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        text = platform::SceneObject::Create("Gold")->AddComponent<platform::Text>();
    }
    void TearDown() override {
        platform::MainLoop::ResetWorld();
    }
    // The clock has to move before the timers run, or they would work with the time of the last
    // frame.
    void Frame(float dt) {
        platform::Time::BeginFrame(dt);
        game::TimerManager::Instance().Update();
    }
    platform::Text* text = nullptr;
};
}  // namespace

TEST_F(NumEffectUtilsTest, RollsOnUnscaledTimeAndEndsOnTheTarget) {
    platform::Time::SetTimeScale(0);  // a paused game still rolls its numbers
    int id = game::NumEffectUtils::DoNumber(text, 100, 200, 1.0f);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        Frame(0.25f);
        shown.push_back(text->text);
    }
    // Each frame adds a quarter of the way, 100 * 0.25 = 25. The fifth frame shows that the roll
    // stops at the target, and its timer is gone afterwards.
    EXPECT_EQ(shown, (std::vector<std::string>{"125", "150", "175", "200", "200"}));
    EXPECT_EQ(game::TimerManager::Instance().GetTimer(id), nullptr);
}

TEST_F(NumEffectUtilsTest, EasingShapesTheRollAndAGoneTextStopsIt) {
    // After 1 of 2 seconds the easing gets t = 0.5 and returns 0.25.
    int id = game::NumEffectUtils::DoNumber(text, 0, 10, 2.0f, [](float t) { return t * t; });
    Frame(1.0f);
    EXPECT_EQ(text->text, "2");  // 10 * 0.25 = 2.5, rounded half to even
    platform::SceneObject::DestroyImmediate(text->gameObject());
    // The timer is still running when the text goes; within these frames it must notice and end
    // itself.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(game::TimerManager::Instance().GetTimer(id), nullptr);
}
