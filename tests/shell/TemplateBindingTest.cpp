/*
 * Compares the prefab files on disk with the catalog of binding checks, joining the two by
 * lower-case resource path. The first test looks for unmatched names in both directions, then
 * parses and instantiates each matched template and runs its check on the root object. The second
 * runs one check on a small template written inline, whose gaps are known. Each test resets the
 * world before and after, because instantiating leaves objects in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/assets/Template.h"
#include "platform/scene/MainLoop.h"
#include "shell/ui/BindingCatalog.h"

namespace {
namespace fs = std::filesystem;

// The lambda takes unsigned char because tolower is undefined for negative char values, which
// bytes above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every screen template of the shipped data folder, by its lower-case resource path
// ("prefabs/ui/components/toast").
std::map<std::string, fs::path> ShippedScreenTemplates() {
    const fs::path bundles = fs::path(GAME_DATA_DIR) / "AssetBundles/Android";
    std::map<std::string, fs::path> found;
    for (auto& entry : fs::recursive_directory_iterator(bundles / "prefabs/ui")) {
        if (!entry.is_regular_file() || Lower(entry.path().extension().string()) != ".prefab") continue;
        // Taken relative to the bundles folder rather than to prefabs/ui, so the key keeps the
        // "prefabs/ui" prefix that the catalog paths have.
        auto relative = fs::relative(entry.path(), bundles).replace_extension();
        found[Lower(relative.generic_string())] = entry.path();
    }
    return found;
}
}  // namespace

// Each template must hold every element its screen's table binds, with the bound kind, and each
// table must have its template, so the two cannot drift apart.
TEST(TemplateBindingTest, EveryShippedScreenTemplateHoldsEveryElementOfItsTable) {
    platform::MainLoop::ResetWorld();
    const auto templates = ShippedScreenTemplates();
    // An empty folder stops the test here instead of failing once for each table below.
    ASSERT_FALSE(templates.empty());
    std::set<std::string> tables;
    for (auto& [path, check] : game::BindingCatalog::All()) {
        tables.insert(Lower(path));
        EXPECT_TRUE(templates.count(Lower(path))) << path << ": the table has no template";
    }
    for (auto& [path, file] : templates) {
        SCOPED_TRACE(path);
        // Without a table there is no check to run. Skipping here also guarantees that the find_if
        // below finds an entry before it is dereferenced.
        if (!tables.count(path)) {
            ADD_FAILURE() << "no element table names this template";
            continue;
        }
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        auto prefab = platform::Template::Parse(text.str(), file.string(), file.stem().string());
        platform::SceneObject* root = prefab->Instantiate();
        // The map key is lower-case while catalog keys keep their own case, so a direct lookup
        // would miss; the search lowers each key instead.
        const auto& check = std::find_if(game::BindingCatalog::All().begin(), game::BindingCatalog::All().end(),
                                         [&](auto& entry) { return Lower(entry.first) == path; })
                                ->second;
        for (auto& lost : check(*root)) ADD_FAILURE() << "no " << lost.kind << " at " << lost.path;
    }
    platform::MainLoop::ResetWorld();
}

// The check itself tells a missing element from one of the wrong kind.
TEST(TemplateBindingTest, TheCheckNamesMissingElementsAndElementsOfTheWrongKind) {
    platform::MainLoop::ResetWorld();
    auto prefab = platform::Template::Parse(
        R"({"name": "Alert", "children": [{"name": "Dimed", "components": [{"kind": "Text"}]},
            {"name": "Popup", "children": [{"name": "Text_Title", "components": [{"kind": "Text"}]}]}]})",
        "Alert.prefab", "Alert");
    const auto& check = game::BindingCatalog::All().at("Prefabs/UI/Components/Alert");
    auto lost = check(*prefab->Instantiate());
    std::vector<std::string> described;
    for (auto& binding : lost) described.push_back(binding.kind + " " + binding.path);
    // Dimed exists but holds a Text where a Button is bound, so it is listed like a missing
    // element. Popup/Text_Title matches and is left out. A child of a missing button is still
    // reported under its own full path.
    EXPECT_EQ(described, (std::vector<std::string>{"Button Dimed", "Button Popup/Button_Close", "Text Popup/Text_Info",
                                                   "Button Popup/Button_AD", "Text Popup/Button_AD/Text_AD",
                                                   "Button Popup/Button_Ok", "Text Popup/Button_Ok/Text_Ok"}));
    platform::MainLoop::ResetWorld();
}
