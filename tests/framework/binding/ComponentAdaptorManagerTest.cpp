/*
 * Follows a changed state member to the UI elements that show it. Setting a member queues its
 * name; Redux::SetComponentValue drains the queue, looks up the bindings cached for the screen
 * root and passes each value to the adaptor of the element's class. The fixture builds a small
 * screen, and Push runs one such drain. Bindings are built on the first push for a root and then
 * kept, so later edits to the reference struct have no effect, and a timed clean-up drops members
 * whose elements were destroyed.
 */
#include "framework/binding/ComponentAdaptorManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/binding/BaseProps.h"
#include "framework/binding/ComponentAdaptor_Button.h"
#include "framework/binding/ComponentAdaptor_Image.h"
#include "framework/binding/ComponentAdaptor_Text.h"
#include "framework/binding/ComponentValueTable.h"
#include "framework/binding/Redux.h"
#include "framework/binding/StateMemberTable.h"
#include "framework/core/TimerManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace game;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

namespace {
// Values travel as std::any, which does no conversion, so tests must set exactly these types, such
// as 0.5f for level and a std::string for title.
struct ShopProps : BaseProps {
    std::string title;
    int count = 0;
    std::shared_ptr<platform::Sprite> icon;
    std::string iconPath;
    // A lambda has a type of its own, so tests wrap it in std::function<void()> before setting it.
    std::function<void()> onOk;
    bool panelShown = false;
    float level = 0;
};
GAME_STATE_MEMBERS(ShopProps, BaseProps, {
    Field<BaseState>("title", &ShopProps::title),
    Field<BaseState>("count", &ShopProps::count),
    Field<BaseState>("icon", &ShopProps::icon),
    Field<BaseState>("iconPath", &ShopProps::iconPath),
    Field<BaseState>("onOk", &ShopProps::onOk),
    Field<BaseState>("panelShown", &ShopProps::panelShown),
    Field<BaseState>("level", &ShopProps::level),
});

// A UI element class of the screen's own, with an adaptor that records what it is given.
struct Gauge : platform::Graphic {};
struct Meter : platform::Graphic {};  // no adaptor is ever registered for it
// Global because the adaptor is handed over to the manager and tests keep no pointer to it. SetUp
// empties it before each test.
std::vector<std::string> g_gaugeValues;
struct GaugeAdaptor : ComponentAdaptor {
    void SetData(platform::Component&, const std::string& prop, const std::any& value) override {
        // Throws for anything but a float. std::to_string prints six decimals, so 0.5f under an
        // empty property name is recorded as "=0.500000".
        g_gaugeValues.push_back(prop + "=" + std::to_string(std::any_cast<float>(value)));
    }
};

// These pointers only refer to scene elements and do not own them, so they must not be used once
// the world has been reset.
struct ShopRefs {
    platform::Text* titleText = nullptr;
    platform::Text* subtitleText = nullptr;
    platform::Text* countText = nullptr;
    platform::Image* iconImage = nullptr;
    platform::Button* okButton = nullptr;
    SceneObject* panel = nullptr;
    Gauge* gauge = nullptr;
    platform::Text* unknownText = nullptr;
    // Returns the same image as iconImage, which lets one element be bound to two members: a
    // sprite through icon and a text path through iconPath.
    platform::Image* IconByPath() const { return iconImage; }
};
// The title member appears twice and so drives two texts. The last entry names no member of
// ShopProps and must end up without a binding.
GAME_COMPONENT_VALUES(ShopRefs, {
    ComponentValue("title", &ShopRefs::titleText),
    ComponentValue("count", &ShopRefs::countText),
    ComponentValue("iconPath", &ShopRefs::IconByPath),
    ComponentValue("icon", &ShopRefs::iconImage),
    ComponentValue("onOk", &ShopRefs::okButton),
    ComponentValue("panelShown", &ShopRefs::panel),
    ComponentValue("level", &ShopRefs::gauge),
    ComponentValue("title", &ShopRefs::subtitleText),
    ComponentValue("notAMember", &ShopRefs::unknownText),
});

// Kept apart from ShopRefs, because pushing level to an element without an adaptor throws and
// would break the tests that use the gauge.
struct MeterRefs {
    Meter* meter = nullptr;
};
GAME_COMPONENT_VALUES(MeterRefs, {ComponentValue("level", &MeterRefs::meter)});

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        g_gaugeValues.clear();
        // The root has to exist before the elements, since Child attaches each one to it.
        root = SceneObject::Create("ShopScreen");
        refs.titleText = Child<platform::Text>("Title");
        refs.subtitleText = Child<platform::Text>("Subtitle");
        refs.countText = Child<platform::Text>("Count");
        refs.iconImage = Child<platform::Image>("Icon");
        refs.okButton = Child<platform::Button>("Ok");
        refs.panel = SceneObject::Create("Panel", root);
        refs.gauge = Child<Gauge>("Gauge");
        refs.unknownText = Child<platform::Text>("Unknown");
        // TearDown resets the services, so the adaptor is registered again for each test.
        Manager().RegisterAdaptor(typeid(Gauge), std::make_shared<GaugeAdaptor>());
    }
    void TearDown() override {
        platform::MainLoop::ResetWorld();
        platform::ResetServices();
    }
    template <typename T>
    T* Child(const std::string& name) {
        // Each element gets a scene object of its own, so a test can destroy one and leave the
        // others alive.
        return SceneObject::Create(name, root)->AddComponent<T>();
    }
    static ComponentAdaptorManager& Manager() { return ComponentAdaptorManager::Instance(); }
    // The references are passed on each push but matter only on the first one for this root, when
    // the bindings are built.
    void Push() { Redux::SetComponentValue(*root, refs, props); }
    static void Frame(float dt) {
        // Update takes no argument, so the elapsed time has to be set on the clock first.
        platform::Time::BeginFrame(dt);
        TimerManager::Instance().Update();
    }

    SceneObject* root = nullptr;
    ShopRefs refs;
    ShopProps props;
};
}  // namespace

TEST_F(BindingTest, ChangedMembersReachEveryElementBoundToThem) {
    auto sprite = std::make_shared<platform::Sprite>("coin", std::make_shared<platform::Texture2D>("coin"));
    int clicks = 0;
    props.SetValue("title", std::string("Shop"));
    props.SetValue("icon", sprite);
    props.SetValue("onOk", std::function<void()>([&] { ++clicks; }));
    Push();
    EXPECT_EQ(refs.titleText->text, "Shop");
    EXPECT_EQ(refs.subtitleText->text, "Shop");
    // The default property for images is overrideSprite, and setting it shows up in sprite.
    EXPECT_EQ(refs.iconImage->sprite, sprite);
    refs.okButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(props.IsChanged());
    props.SetValue("onOk", std::function<void()>([&] { clicks += 10; }));  // replaces the listener
    Push();
    refs.okButton->onClick.Invoke();
    // One click from the first listener plus ten from the second gives 11. Had the first stayed
    // attached, the result would be 12.
    EXPECT_EQ(clicks, 11);
}

TEST_F(BindingTest, EverySetOfAMemberIsPushed) {
    props.SetValue("level", 0.5f);
    // The value is the same as before, but no comparison is made, so the gauge is written twice.
    props.SetValue("level", 0.5f);
    Push();
    EXPECT_EQ(g_gaugeValues, (std::vector<std::string>{"=0.500000", "=0.500000"}));  // no default property
}

TEST_F(BindingTest, MemberWithoutBindingsIsLoggedAndTheDrainGoesOn) {
    LogCapture log;
    // Source has no setter, so its name is queued directly. It is a real member of the state, yet
    // the error appears because nothing on this screen is bound to it.
    props.SetPropertyChange("Source");
    // Queued after the failing name, so its arrival shows that the error did not end the drain.
    props.SetValue("title", std::string("After"));
    Push();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "State不存在字段:Source"));
    EXPECT_EQ(refs.titleText->text, "After");
}

TEST_F(BindingTest, WrongValueTypeFailsAndTheNextDrainGoesOnAfterIt) {
    props.SetValue("count", 3);  // an int for a text
    props.SetValue("title", std::string("Later"));
    // The name count leaves the queue before its value is cast, so the exception leaves only title
    // behind. The next push therefore starts with title and does not fail again.
    EXPECT_THROW(Push(), std::bad_any_cast);
    EXPECT_EQ(refs.titleText->text, "");
    EXPECT_TRUE(props.IsChanged());
    Push();
    EXPECT_EQ(refs.titleText->text, "Later");
}

TEST_F(BindingTest, ElementClassWithoutAnAdaptorFails) {
    MeterRefs meterRefs{SceneObject::Create("Meter", root)->AddComponent<Meter>()};
    // A root of its own is needed because bindings are cached by root and these references belong
    // to a different struct.
    auto* other = SceneObject::Create("MeterScreen");
    props.SetValue("level", 1.0f);
    // A missing adaptor gives a logic_error, which sets it apart from the bad_any_cast of a wrong
    // value type.
    EXPECT_THROW(Redux::SetComponentValue(*other, meterRefs, props), std::logic_error);
}

TEST_F(BindingTest, TextPathAsksThePathBasedResourceManager) {
    // Set beforehand so that the null found after the push proves that the image was written to.
    refs.iconImage->sprite = std::make_shared<platform::Sprite>("coin", std::make_shared<platform::Texture2D>("coin"));
    props.SetValue("iconPath", std::string("Sprites/Common/coin.png"));  // bound through a property
    Push();
    EXPECT_EQ(refs.iconImage->sprite, nullptr);  // that manager yields nothing
}

TEST_F(BindingTest, PlacementNodeBindingsAreSkippedButRememberTheValue) {
    props.SetValue("panelShown", true);
    Push();
    // The cache is keyed by the instance id of the root, not by the reference struct or the state.
    const auto* bindings = Manager().CachedBindings(root->InstanceId());
    ASSERT_NE(bindings, nullptr);
    const auto& panel = bindings->at("panelShown").front();
    EXPECT_EQ(panel.Type, std::type_index(typeid(SceneObject)));
    // No adaptor is called for a scene object, but its binding still stores the value, so code
    // that reads LastValue can find it.
    EXPECT_TRUE(std::any_cast<bool>(panel.LastValue));
    EXPECT_TRUE(refs.panel->ActiveSelf());
}

TEST_F(BindingTest, BindingsAreBuiltOncePerScreenRoot) {
    props.SetValue("title", std::string("One"));
    Push();
    auto* replacement = Child<platform::Text>("Replacement");
    // The binding still points to the first text, so the replacement stays empty while the
    // subtitle goes on being updated.
    refs.titleText = replacement;
    props.SetValue("title", std::string("Two"));
    Push();
    EXPECT_EQ(replacement->text, "");
    EXPECT_EQ(refs.subtitleText->text, "Two");
    const auto& title = Manager().CachedBindings(root->InstanceId())->at("title");
    // The two are the original title and the subtitle. The replacement did not add a third.
    EXPECT_EQ(title.size(), 2u);
    // The table names no property for this binding, so it was filled in from the default for a
    // text.
    EXPECT_EQ(title[0].FieldName, "text");
    EXPECT_FALSE(Manager().CachedBindings(root->InstanceId())->contains("notAMember"));
}

TEST_F(BindingTest, DestroyedElementIsSkippedAndItsMemberDroppedByTheNextCleanUp) {
    props.SetValue("title", std::string("Before"));
    Push();
    // The pointer in refs is not used after this; only the cached binding still leads to the
    // destroyed element, and the push has to skip it.
    SceneObject::DestroyImmediate(refs.subtitleText->gameObject());
    props.SetValue("title", std::string("After"));
    Push();
    EXPECT_EQ(refs.titleText->text, "After");
    const int id = root->InstanceId();
    // The clean-up runs on a timer: 29.9 seconds are not enough, but the 0.2 added below make 30.1
    // and set it off.
    Frame(29.9f);
    EXPECT_TRUE(Manager().CachedBindings(id)->contains("title"));
    Frame(0.2f);
    EXPECT_FALSE(Manager().CachedBindings(id)->contains("title"));  // one dead element drops the list
    EXPECT_TRUE(Manager().CachedBindings(id)->contains("icon"));
    EXPECT_FALSE(Manager().CachedBindings(id)->contains("panelShown"));  // holds no UI element
    LogCapture log;
    // Bindings are not built again after a clean-up, so title now counts as unbound even though
    // its first text is still alive.
    props.SetValue("title", std::string("Gone"));
    Push();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "State不存在字段:title"));
}

TEST_F(BindingTest, ScreenLeftWithoutBindingsIsDropped) {
    // Nothing has been set, yet the first push builds and caches the bindings for this root.
    Push();
    ASSERT_EQ(Manager().CachedScreens(), 1u);
    SceneObject::DestroyImmediate(root);
    // Called directly, so the test does not have to wait for the timer. With all elements gone no
    // member is left, and the entry for the root goes too.
    Manager().ClearCache();
    EXPECT_EQ(Manager().CachedScreens(), 0u);
}

TEST_F(BindingTest, EveryAdaptorSetsEnabledAndActiveAndRejectsUnknownProperties) {
    ComponentAdaptor_Text adaptor;
    // The adaptor is used without the manager here, so the test initialises it itself before the
    // first SetData.
    adaptor.Init();
    adaptor.SetData(*refs.titleText, "enabled", false);
    EXPECT_FALSE(refs.titleText->enabled());
    adaptor.SetData(*refs.titleText, "active", false);
    EXPECT_FALSE(refs.titleText->gameObject()->ActiveSelf());
    // An int is not taken as a bool. Unlike the image and button setters tested below, this one
    // throws on a wrong type.
    EXPECT_THROW(adaptor.SetData(*refs.titleText, "enabled", 1), std::bad_any_cast);
    LogCapture log;
    adaptor.SetData(*refs.titleText, "fontSize", 3);
    // The property text is known to this adaptor, but the panel is not a text element, so it is
    // reported in the same way as an unknown property.
    adaptor.SetData(*refs.panel, "text", std::string("x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "不存在赋值字段:fontSize"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "不存在赋值字段:text"));
}

TEST_F(BindingTest, ImageAndButtonSettersIgnoreValuesOfOtherKinds) {
    ComponentAdaptor_Image images;
    images.Init();
    auto sprite = std::make_shared<platform::Sprite>("coin", std::make_shared<platform::Texture2D>("coin"));
    refs.iconImage->sprite = sprite;
    // An int is no sprite and is passed over without an error, so the sprite set above remains.
    images.SetData(*refs.iconImage, "overrideSprite", 5);
    images.SetData(*refs.iconImage, "color", platform::Color{1, 0, 0, 1});
    // Also ignored, which leaves the red from the call before it.
    images.SetData(*refs.iconImage, "color", std::string("red"));
    EXPECT_EQ(refs.iconImage->sprite, sprite);
    EXPECT_EQ(refs.iconImage->color, (platform::Color{1, 0, 0, 1}));

    ComponentAdaptor_Button buttons;
    buttons.Init();
    int clicks = 0;
    std::function<void()> click = [&] { ++clicks; };
    buttons.SetData(*refs.okButton, "AddListener", click);
    // AddListener adds and does not replace, so the same callback runs twice per click. The 7
    // below adds nothing, which keeps the count at 2.
    buttons.SetData(*refs.okButton, "AddListener", click);
    buttons.SetData(*refs.okButton, "AddListener", 7);
    refs.okButton->onClick.Invoke();
    EXPECT_EQ(clicks, 2);
    // Assigning onClick clears the two listeners even though the new value is no callback, so the
    // button ends up with none.
    buttons.SetData(*refs.okButton, "onClick", std::string("not a callback"));
    EXPECT_EQ(refs.okButton->onClick.ListenerCount(), 0u);
}

TEST_F(BindingTest, TestLogsTheSampleStateClass) {
    LogCapture log;
    Manager().Test();
    EXPECT_TRUE(log.Contains("type: TestProps"));
}

TEST(ComponentAdaptorManagerStatic, DefaultFieldNameByElementClass) {
    // This test does not use the fixture, so it clears the world itself before and after.
    platform::MainLoop::ResetWorld();
    auto* object = SceneObject::Create("o");
    // The name depends on the class of the element passed in, not on its object, so one object can
    // carry all four components.
    EXPECT_EQ(ComponentAdaptorManager::GetDefaultFieldName(object->AddComponent<platform::Text>()), "text");
    EXPECT_EQ(ComponentAdaptorManager::GetDefaultFieldName(object->AddComponent<platform::Image>()), "overrideSprite");
    EXPECT_EQ(ComponentAdaptorManager::GetDefaultFieldName(object->AddComponent<platform::Button>()), "onClick");
    EXPECT_EQ(ComponentAdaptorManager::GetDefaultFieldName(object->AddComponent<Gauge>()), "");
    // A null element is accepted and gives the same empty name as a class without a default.
    EXPECT_EQ(ComponentAdaptorManager::GetDefaultFieldName(nullptr), "");
    platform::MainLoop::ResetWorld();
}
