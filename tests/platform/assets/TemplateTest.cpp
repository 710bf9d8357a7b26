#include <gtest/gtest.h>

#include "platform/assets/AssetDataError.h"
#include "platform/assets/ProbeComponents.h"
#include "platform/assets/Template.h"
#include "platform/scene/MainLoop.h"

using namespace platform;
using testdata::Probe;

namespace {
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        testdata::RegisterProbes();
    }
    void TearDown() override { MainLoop::ResetWorld(); }
};

const char* kPanel = R"({
  "name": "Panel",
  "layer": "UI",
  "components": [{"kind": "AssetsTestProbe", "settings": {"label": "root", "value": 3}}],
  "children": [
    {"name": "Title", "transform": {"position": [1, 2, 3], "scale": [2, 2]}},
    {"name": "Hidden", "active": false, "layer": 31,
     "components": [{"kind": "AssetsTestProbe", "settings": {"label": "inner"}}],
     "children": [{"name": "Deep"}]},
    {"name": "Title"}
  ]
})";
}  // namespace

TEST_F(TemplateTest, InstantiatesTheDescribedTree) {
    auto tmpl = Template::Parse(kPanel, "Panel.prefab", "Panel");
    SceneObject* parent = SceneObject::Create("Canvas");
    SceneObject* root = tmpl->Instantiate(parent);
    ASSERT_EQ(root->Parent(), parent);
    EXPECT_EQ(root->Name(), "Panel");
    EXPECT_EQ(root->Layer(), Layers::NameToLayer("UI"));
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->Child(0)->Name(), "Title");
    EXPECT_EQ(root->Child(1)->Name(), "Hidden");
    EXPECT_EQ(root->Child(2)->Name(), "Title");
    EXPECT_EQ(root->Child(0)->localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(root->Child(0)->localScale, (Vector3{2, 2, 0}));
    EXPECT_EQ(root->Child(0)->Layer(), Layers::NameToLayer("UI"));  // inherited from the parent
    EXPECT_FALSE(root->Find("Hidden")->ActiveSelf());
    EXPECT_EQ(root->Find("Hidden")->Layer(), 31);
    EXPECT_TRUE(root->Find("Hidden/Deep"));

    auto* probe = root->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->label, "root");
    EXPECT_EQ(probe->value, 3);
    EXPECT_TRUE(probe->sawChildrenAtAwake);  // the whole tree exists before components wake
    EXPECT_EQ(root->Find("Hidden")->GetComponent<Probe>()->label, "inner");
}

TEST_F(TemplateTest, EachInstanceIsAFreshCopyAndTheTemplateKeepsItsOwnComponents) {
    auto tmpl = Template::Parse(kPanel, "Panel.prefab", "Panel");
    SceneObject* a = tmpl->Instantiate();
    SceneObject* b = tmpl->Instantiate();
    EXPECT_NE(a, b);
    EXPECT_NE(a->GetComponent<Probe>(), b->GetComponent<Probe>());
    a->GetComponent<Probe>()->label = "changed";
    auto prototype = tmpl->GetComponent<Probe>();
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->label, "root");
    EXPECT_EQ(prototype->gameObject(), nullptr);
    EXPECT_FALSE(tmpl->GetComponent<testdata::Absent>());
    EXPECT_EQ(b->GetComponent<Probe>()->label, "root");
}

TEST_F(TemplateTest, RootNameDefaultsToTheFileName) {
    auto tmpl = Template::Parse("{}", "LoginUI.prefab", "LoginUI");
    EXPECT_EQ(tmpl->Instantiate()->Name(), "LoginUI");
}

TEST_F(TemplateTest, MalformedDataFailsNamingTheFileAndTheNode) {
    struct Case {
        const char* json;
        const char* node;
    };
    const Case cases[] = {
        {R"({"name": "A", "children": [{"name": "B", "components": [{"kind": "NoSuchKind"}]}]})",
         "node A/B:"},
        {R"({"name": "A", "children": [{"name": "B", "layer": "NoSuchLayer"}]})", "node A/B:"},
        {R"({"name": "A", "children": [5]})", "node A/?:"},
        {R"({"name": "A", "children": {"name": "B"}})", "node A:"},
        {R"({"name": 7})", "node ?:"},
        {R"({"name": "A", "active": "yes"})", "node A:"},
        {R"({"name": "A", "transform": {"position": [1, "2"]}})", "node A:"},
        {R"({"name": "A", "components": [{"settings": {}}]})", "node A:"},
        {R"({"name": "A", "components": [{"kind": "AssetsTestProbe", "settings": {"label": 1}}]})",
         "node A:"},
        {R"({"name": "A", "components": [{"kind": "AssetsTestProbe", "settings": []}]})", "node A:"},
    };
    for (auto& c : cases) {
        try {
            Template::Parse(c.json, "Bad.prefab", "Bad");
            ADD_FAILURE() << c.json;
        } catch (const AssetDataError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind("Bad.prefab: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.node), std::string::npos) << message;
        }
    }
    EXPECT_THROW(Template::Parse("{ not json", "Bad.prefab", "Bad"), AssetDataError);
}
