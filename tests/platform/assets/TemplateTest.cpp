/*
 * Checks how prefab text becomes a Template and a Template becomes live scene objects. Parse reads
 * text, Read takes a JSON tree that is built already, and Instantiate makes a new object tree from
 * the result. One panel serves the tests of correct data, and one table of malformed texts is run
 * through both ways of reading, which must give the same messages. The last test covers the
 * nesting depth that is still allowed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetDataError.h"
#include "platform/assets/ProbeComponents.h"
#include "platform/assets/Template.h"
#include "platform/core/JsonInput.h"
#include "platform/scene/MainLoop.h"

using namespace platform;
using testdata::Probe;

namespace {
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
    }
    void TearDown() override { MainLoop::ResetWorld(); }
};

// Covers the cases the tests look at: two children of the same name, layers given as a name, as a
// number and not at all, an inactive child with a child of its own, and a scale of only two
// numbers.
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

struct MalformedCase {
    std::string json;
    // The open form is for messages whose tail comes from elsewhere, such as the JSON library's
    // own description of an error.
    std::string message;  // the whole line, or its start when it ends in "..."
};

// Passes only if the read throws AssetDataError with the expected text. Returning normally is
// recorded as a failure, and another exception type is not caught here, so it fails the whole
// test.
void ExpectFailure(const std::function<void()>& read, const MalformedCase& c) {
    try {
        read();
        ADD_FAILURE() << c.message;
    } catch (const AssetDataError& e) {
        const std::string message = e.what();
        if (c.message.ends_with("..."))
            EXPECT_TRUE(message.starts_with(c.message.substr(0, c.message.size() - 3))) << message;
        else
            EXPECT_EQ(message, c.message);
    }
}

// Shared by the tests of Parse and Read, which both name the file "Bad.prefab" as these messages
// expect.
std::vector<MalformedCase> MalformedCases() {
    // 10000 levels of an object and its list, far beyond the depth limit. The text is built in a
    // lambda so that it can be const.
    const std::string deepChildren = [] {
        std::string text;
        for (int i = 0; i < 10000; ++i) text += R"({"children": [)";
        text += "{}";
        for (int i = 0; i < 10000; ++i) text += "]}";
        return text;
    }();
    // A message leads to the place by file, path of node names, component and key, with "?" for a
    // node whose name cannot be read. Numbers are checked before they are narrowed: 4294967296 is
    // 2^32 and would become layer 0 in 32 bits, 3e9 is above the largest int, 2147483647, and
    // 1e300 is beyond the range of float.
    return {
        {R"({"name": "A", "children": [{"name": "B", "components": [{"kind": "NoSuchKind"}]}]})",
         "Bad.prefab node A/B: unknown component kind NoSuchKind"},
        {R"({"name": "A", "children": [{"name": "B", "layer": "NoSuchLayer"}]})",
         R"(Bad.prefab node A/B key "layer": unknown layer "NoSuchLayer")"},
        {R"({"name": "A", "children": [5]})", "Bad.prefab node A/?: expected an object"},
        {R"({"name": "A", "children": {"name": "B"}})", R"(Bad.prefab node A key "children": expected a list)"},
        {R"({"name": 7})", R"(Bad.prefab node ? key "name": expected a string)"},
        {R"({"name": "A", "active": "yes"})", R"(Bad.prefab node A key "active": expected true or false)"},
        {R"({"name": "A", "transform": {"position": [1, "2"]}})",
         R"(Bad.prefab node A key "transform.position": expected a number)"},
        {R"({"name": "A", "transform": {"scale": [1, 1e300]}})",
         R"(Bad.prefab node A key "transform.scale": expected a number in the float range)"},
        {R"({"name": "A", "components": [{"settings": {}}]})",
         R"(Bad.prefab node A key "components": a component needs a "kind" text)"},
        {R"({"name": "A", "components": [{"kind": "AssetsTestProbe", "settings": {"label": 1}}]})",
         "Bad.prefab node A component AssetsTestProbe: bad settings: ..."},
        {R"({"name": "A", "components": [{"kind": "AssetsTestProbe", "settings": []}]})",
         R"(Bad.prefab node A component AssetsTestProbe key "settings": expected an object)"},
        // Numbers too large for their integer fields, and one that would ask for 80 GB.
        {R"({"name": "A", "layer": 4294967296})", R"(Bad.prefab node A key "layer": expected a number from 0 to 31)"},
        {R"({"name": "A", "layer": -1})", R"(Bad.prefab node A key "layer": expected a number from 0 to 31)"},
        {R"({"name": "A", "components": [{"kind": "AnimationPlayer", "settings": {"layers": 1e20}}]})",
         R"(Bad.prefab node A component AnimationPlayer key "layers": expected a number from 1 to 32)"},
        {R"({"name": "A", "components": [{"kind": "AnimationPlayer", "settings": {"layers": 2000000000}}]})",
         R"(Bad.prefab node A component AnimationPlayer key "layers": expected a number from 1 to 32)"},
        {R"({"name": "A", "components": [{"kind": "Text", "settings": {"fontSize": -1e20}}]})",
         R"(Bad.prefab node A component Text key "fontSize": expected a number in the 32-bit integer range)"},
        {R"({"name": "A", "components": [{"kind": "Canvas", "settings": {"sortingOrder": 1e20}}]})",
         R"(Bad.prefab node A component Canvas key "sortingOrder": expected a number in the 32-bit integer range)"},
        {R"({"name": "A", "components": [{"kind": "InputField", "settings": {"characterLimit": 3e9}}]})",
         R"(Bad.prefab node A component InputField key "characterLimit": expected a number in the 32-bit integer range)"},
        {R"({"name": "A", "components": [{"kind": "GridLayoutGroup", "settings": {"constraintCount": -1e10}}]})",
         R"(Bad.prefab node A component GridLayoutGroup key "constraintCount": expected a number in the 32-bit integer range)"},
        {deepChildren, "Bad.prefab: nested deeper than 128 levels"},
        {"{ not json", "Bad.prefab: not valid JSON: ..."},
    };
}
}  // namespace

TEST_F(TemplateTest, InstantiatesTheDescribedTree) {
    // The second argument is the file named in errors, the third the name for a root that has
    // none.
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
    // The panel gives two numbers for the scale, and the missing third one reads as 0, not 1.
    EXPECT_EQ(root->Child(0)->localScale, (Vector3{2, 2, 0}));
    EXPECT_EQ(root->Child(0)->Layer(), Layers::NameToLayer("UI"));  // inherited from the parent
    // Find also reaches inactive children, and below it follows a path with a slash into them.
    EXPECT_FALSE(root->Find("Hidden")->ActiveSelf());
    // A layer of the node's own, given as a number, wins over the one inherited from the parent.
    EXPECT_EQ(root->Find("Hidden")->Layer(), 31);
    EXPECT_TRUE(root->Find("Hidden/Deep"));

    auto* probe = root->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->label, "root");
    EXPECT_EQ(probe->value, 3);
    EXPECT_TRUE(probe->sawChildrenAtAwake);  // the whole tree exists before components wake
    // Components on an inactive node are created and given their settings too.
    EXPECT_EQ(root->Find("Hidden")->GetComponent<Probe>()->label, "inner");
}

TEST_F(TemplateTest, EachInstanceIsAFreshCopyAndTheTemplateKeepsItsOwnComponents) {
    auto tmpl = Template::Parse(kPanel, "Panel.prefab", "Panel");
    SceneObject* a = tmpl->Instantiate();
    SceneObject* b = tmpl->Instantiate();
    EXPECT_NE(a, b);
    EXPECT_NE(a->GetComponent<Probe>(), b->GetComponent<Probe>());
    // Changes one instance only, so that the template's own component and the second instance can
    // be checked for the old label.
    a->GetComponent<Probe>()->label = "changed";
    // The template's own component can be read without making an instance. It belongs to no
    // object, so code that uses it has to expect a null gameObject().
    auto prototype = tmpl->GetComponent<Probe>();
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->label, "root");
    EXPECT_EQ(prototype->gameObject(), nullptr);
    // Absent is a registered kind, so nothing is found here because the panel does not carry it.
    EXPECT_FALSE(tmpl->GetComponent<testdata::Absent>());
    EXPECT_EQ(b->GetComponent<Probe>()->label, "root");
}

TEST_F(TemplateTest, RootNameDefaultsToTheFileName) {
    // An empty object is a valid template, since none of the keys is required.
    auto tmpl = Template::Parse("{}", "LoginUI.prefab", "LoginUI");
    EXPECT_EQ(tmpl->Instantiate()->Name(), "LoginUI");
}

TEST_F(TemplateTest, MalformedOrHostileDataFailsWithOneLineNamingTheFileNodeAndKey) {
    // One test runs the whole table, and a case that fails does not keep the following ones from
    // running, because the checks in ExpectFailure do not stop the test.
    for (const auto& c : MalformedCases())
        ExpectFailure([&] { Template::Parse(c.json, "Bad.prefab", "Bad"); }, c);
}

// A template inside a component's settings or a scene file is read from the tree built already:
// it fails as its text would, and texts only the reference parser reads give the same template as
// those the fast parser reads.
TEST_F(TemplateTest, ATreeBuiltAlreadyReadsAsItsText) {
    for (const auto& c : MalformedCases()) {
        nlohmann::json tree;
        try {
            // A text with broken syntax, such as "{ not json", never becomes a tree, so there is
            // nothing to hand to Read and the case is passed over. The others must fail with the
            // message Parse gives.
            tree = JsonInput::Parse(c.json);
        } catch (const JsonSyntaxError&) {
            continue;
        }
        ExpectFailure([&] { Template::Read(tree, "Bad.prefab", "Bad"); }, c);
    }
    const struct {
        const char* text;
        const char* name;
        float x;
    } reads[] = {
        {R"({"name": "A", "name": "B", "transform": {"position": [1, 2]}})", "B", 1},
        {R"({"name": "\ud83d\ude00", "transform": {"position": [-0, 2]}})", "\xF0\x9F\x98\x80", 0},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.text);
        // Runs the same checks on the template from the text and on the one from the tree, so a
        // difference between the two ways of reading shows up.
        for (const auto& tmpl : {Template::Parse(r.text, "Same.prefab", "Same"),
                                 Template::Read(JsonInput::Parse(r.text), "Same.prefab", "Same")}) {
            EXPECT_EQ(tmpl->Root().name, r.name);
            EXPECT_EQ(tmpl->Root().position, (Vector3{r.x, 2, 0}));
        }
    }
}

TEST_F(TemplateTest, NestingUpToTheLimitStillReads) {
    std::string text;
    // With the limit of 128 that the error messages name, 127 / 2 gives 63 levels. They make 126
    // nested containers, and the leaf object is the 127th, just inside the limit.
    const int levels = (JsonInput::kMaxDepth - 1) / 2;  // each level is an object and its list
    for (int i = 0; i < levels; ++i) text += R"({"children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    auto tmpl = Template::Parse(text, "Deep.prefab", "Deep");
    // Points into the template's own nodes, so tmpl has to stay alive during the walk down to the
    // leaf.
    const Template::Node* node = &tmpl->Root();
    while (!node->children.empty()) node = &node->children.front();
    EXPECT_EQ(node->name, "Leaf");
}
