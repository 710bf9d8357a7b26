/*
 * Checks how a bundle folder is fetched, listed and loaded from, and how a manifest file works as
 * a bundle of its own. The fixture writes real files into a temporary data folder, and fetches run
 * as tasks that the tests complete by stepping the MainLoop. Loading takes a full path and a
 * requested type: a missing asset or one of another kind gives nothing, while a malformed record
 * throws. Fetch problems arrive as WebRequestError, and problems inside one asset as
 * AssetDataError. The last tests cover dependency order in the manifest and links that lead out of
 * the data folder.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetDataError.h"
#include "platform/assets/Material.h"
#include "platform/assets/ProbeComponents.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/assets/Template.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"

using namespace platform;

namespace {
class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        data.Write("AssetBundles/Android/ui/login/LoginUI.prefab",
                   R"({"components": [{"kind": "AssetsTestProbe"}]})");
        data.Write("AssetBundles/Android/ui/login/Logo.png", testdata::TempDataFolder::Png(64, 32));
        data.Write("AssetBundles/Android/ui/login/Notes.json", R"({"hello": 1})");
        data.Write("AssetBundles/Android/ui/login/Outline.mat",
                   R"({"shader": "UI/Outline", "properties": {"_Width": 2}})");
        data.Write("AssetBundles/Android/ui/login/Plain.shader", R"({"name": "UI/Plain"})");
        // The ".asset" file names its own type through "kind", so it loads as a FontAsset.
        data.Write("AssetBundles/Android/ui/login/Main.asset",
                   R"({"kind": "FontAsset", "familyName": "Hei"})");
        // A hidden file, which the listing must leave out.
        data.Write("AssetBundles/Android/ui/login/.gitkeep", "");
        // Belongs to a folder below the bundle, and so not to the bundle "ui/login".
        data.Write("AssetBundles/Android/ui/login/deeper/Other.prefab", "{}");
        // A tree named Assets/GameResources inside the bundle folder gives its files their own
        // full paths instead of paths below the bundle's name.
        data.Write("AssetBundles/Android/ui/login/Assets/GameResources/Sprites/Common/Gold.png",
                   testdata::TempDataFolder::Png(8, 8));
    }
    void TearDown() override { MainLoop::ResetWorld(); }

    // The address is a plain path in the temporary folder, and the bundle name is what follows
    // "Android/".
    std::string Address(std::string_view bundle) const {
        return data.Path("AssetBundles/Android/") + std::string(bundle);
    }

    // Steps the loop until the fetch is done. Result throws WebRequestError if the fetch failed,
    // so this suits only bundles that are expected to open.
    std::shared_ptr<AssetBundle> Fetched(std::string_view bundle) {
        auto task = AssetBundle::Fetch(Address(bundle));
        EXPECT_TRUE(MainLoop::RunUntilDone(task, 5));
        return task.Result();
    }

    // As a member it is destroyed after TearDown, so the files are still there while the world is
    // reset.
    testdata::TempDataFolder data;
};

// The path of a direct file is this prefix, made of "assets/gameresources/" and the bundle name,
// followed by the file name in lower case.
const char* kLogin = "assets/gameresources/ui/login/";
}  // namespace

TEST_F(AssetBundleTest, FetchCompletesOnALaterFrameAndListsLowerCaseFullPaths) {
    auto task = AssetBundle::Fetch(Address("ui/login"));
    // Even a local folder is never ready within the call, so callers meet the same order of events
    // as with a slow fetch.
    EXPECT_FALSE(task.IsDone());
    MainLoop::Step(0.016f);
    ASSERT_TRUE(task.IsDone());
    auto bundle = task.Result();
    EXPECT_EQ(bundle->Name(), "ui/login");
    // Direct files and the Assets/GameResources tree; no hidden file, no sub-bundle.
    std::vector<std::string> expected{"assets/gameresources/sprites/common/gold.png",
                                      std::string(kLogin) + "loginui.prefab",
                                      std::string(kLogin) + "logo.png",
                                      std::string(kLogin) + "main.asset",
                                      std::string(kLogin) + "notes.json",
                                      std::string(kLogin) + "outline.mat",
                                      std::string(kLogin) + "plain.shader"};
    // The list is compared in order: it is sorted by path, so "sprites/..." comes before "ui/...".
    EXPECT_EQ(bundle->GetAllAssetNames(), expected);
}

TEST_F(AssetBundleTest, LoadsByNameInAnyCaseAndByKind) {
    auto bundle = Fetched("ui/login");
    auto tmpl = bundle->LoadAsset<Template>("Assets/GameResources/UI/Login/LoginUI.prefab");
    ASSERT_TRUE(tmpl);
    // The lookup ignores case, but the object's name keeps the case of the file and drops the
    // extension.
    EXPECT_EQ(tmpl->name, "LoginUI");
    EXPECT_EQ(bundle->LoadAsset<Template>("ASSETS/gameresources/ui/login/loginui.PREFAB"),
              tmpl);  // one object

    auto sprite = bundle->LoadAsset<Sprite>(std::string(kLogin) + "logo.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NativeSize(), (Vector2{64, 32}));
    // One PNG answers to several types. The sprite and both texture requests share a single
    // texture object.
    EXPECT_EQ(bundle->LoadAsset<Texture>(std::string(kLogin) + "logo.png"), sprite->texture);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>(std::string(kLogin) + "logo.png"), sprite->texture);
    // The file from the inner Assets tree is found under its own path, without the bundle's name
    // in it.
    EXPECT_TRUE(bundle->LoadAsset<Sprite>("Assets/GameResources/Sprites/Common/Gold.png"));

    auto text = bundle->LoadAsset<TextAsset>(std::string(kLogin) + "notes.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"({"hello": 1})");
    auto material = bundle->LoadAsset<Material>(std::string(kLogin) + "outline.mat");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader, "UI/Outline");
    EXPECT_EQ(material->properties["_Width"], 2);
    auto shader = bundle->LoadAsset<Shader>(std::string(kLogin) + "plain.shader");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->shaderName, "UI/Plain");
    auto font = bundle->LoadAsset<FontAsset>(std::string(kLogin) + "main.asset");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->familyName, "Hei");
    // A request for the base type also accepts the FontAsset.
    EXPECT_TRUE(bundle->LoadAsset<ScriptableObject>(std::string(kLogin) + "main.asset"));
}

TEST_F(AssetBundleTest, GivesNothingForAMissingAssetOrOneOfAnotherKind) {
    auto bundle = Fetched("ui/login");
    // None of these throws. A wrong type is answered like a missing file, so a caller that needs
    // the difference has to look at the asset names.
    EXPECT_FALSE(bundle->LoadAsset<Template>(std::string(kLogin) + "missing.prefab"));
    EXPECT_FALSE(bundle->LoadAsset<Sprite>(std::string(kLogin) + "loginui.prefab"));
    EXPECT_FALSE(bundle->LoadAsset<Template>(std::string(kLogin) + "logo.png"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>(std::string(kLogin) + "outline.mat"));
    EXPECT_FALSE(bundle->LoadAsset<testdata::Probe>(std::string(kLogin) +
                                                    "loginui.prefab"));  // components are not assets
    EXPECT_FALSE(bundle->LoadAsset<Template>(std::string(kLogin) + "deeper/other.prefab"));
}

TEST_F(AssetBundleTest, AsyncLoadCompletesOnTheNextFrame) {
    auto bundle = Fetched("ui/login");
    auto task = bundle->LoadAssetAsync<Sprite>(std::string(kLogin) + "logo.png");
    // The asset is on disk and its bundle is open, yet the result still waits for the next frame.
    EXPECT_FALSE(task.IsDone());
    MainLoop::Step(0.016f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
}

TEST_F(AssetBundleTest, LoadAllGivesEveryAssetOfTheKind) {
    auto bundle = Fetched("ui/login");
    auto sprites = bundle->LoadAllAssets<Sprite>();
    // Only the two PNG files count as sprites. They come in path order, "sprites/common/gold.png"
    // before "ui/login/logo.png".
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->name, "Gold");
    EXPECT_EQ(sprites[1]->name, "Logo");
}

TEST_F(AssetBundleTest, UnloadedBundleLoadsNothingWhileHeldObjectsStayValid) {
    auto bundle = Fetched("ui/login");
    auto sprite = bundle->LoadAsset<Sprite>(std::string(kLogin) + "logo.png");
    // The bundle forgets its entries, but a sprite handed out earlier keeps working even when true
    // is passed.
    bundle->Unload(true);
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_FALSE(bundle->LoadAsset<Sprite>(std::string(kLogin) + "logo.png"));
    EXPECT_EQ(sprite->NativeSize().x, 64);
}

TEST_F(AssetBundleTest, MissingOrUnreadableBundleFailsTheFetchWithTheAddress) {
    // This is a file and not a folder. A bundle that is a single file is read as a manifest, so
    // text that is not JSON counts as a data error, while a path that does not exist counts as a
    // connection error.
    data.Write("AssetBundles/Android/broken", "{ not json");
    struct Case {
        std::string bundle;
        WebRequestResult result;
    };
    for (auto& c : {Case{"no/such/bundle", WebRequestResult::ConnectionError},
                    Case{"broken", WebRequestResult::DataProcessingError}}) {
        auto task = AssetBundle::Fetch(Address(c.bundle));
        // The failed fetch still finishes as a task. The error appears only when Result is called.
        ASSERT_TRUE(MainLoop::RunUntilDone(task, 5));
        try {
            task.Result();
            ADD_FAILURE() << c.bundle << " opened";
        } catch (const WebRequestError& e) {
            EXPECT_EQ(e.result, c.result) << c.bundle;
            // The error carries the full address as it was requested, so a log line can name the
            // bundle.
            EXPECT_EQ(e.url, Address(c.bundle));
            EXPECT_FALSE(e.message.empty());
        }
    }
    // The synchronous way in gives nothing for a missing bundle instead of throwing.
    EXPECT_FALSE(AssetBundle::LoadFromFile(Address("no/such/bundle")));
}

TEST_F(AssetBundleTest, MalformedRecordFailsWithTheFileName) {
    // A shader that is not text, an image without a PNG header and a kind that is not registered.
    data.Write("AssetBundles/Android/bad/Broken.mat", R"({"shader": 5})");
    data.Write("AssetBundles/Android/bad/Fake.png", "not an image");
    data.Write("AssetBundles/Android/bad/Odd.asset", R"({"kind": "NoSuchKind"})");
    // The bundle opens in spite of the bad files, since a record is judged only when it is loaded.
    auto bundle = Fetched("bad");
    for (auto* file : {"broken.mat", "fake.png", "odd.asset"}) {
        try {
            // Asks for the general asset type, so the failure comes from the record and not from a
            // mismatch of types.
            bundle->LoadAsset<AssetObject>(std::string("assets/gameresources/bad/") + file);
            ADD_FAILURE() << file << " loaded";
        } catch (const AssetDataError& e) {
            EXPECT_NE(std::string(e.what()).find(data.Path("AssetBundles/Android/bad")), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(AssetBundleTest, ManifestFileIsABundleWithOneManifestAsset) {
    // Holds a cycle, a to b and back through "A", and names in mixed case. They must match without
    // regard to case, or "A" would look like another bundle.
    data.Write("AssetBundles/Android/Android", R"({"a": ["b"], "b": ["c", "A"], "c": [], "Solo": []})");
    auto bundle = Fetched("Android");
    // The file's only entry is a fixed name and not a path below assets/gameresources.
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"assetbundlemanifest"});
    auto manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    // The walk from a takes b, then b's own list: c, and "A", which is a again. The start is
    // listed because something depends on it, but it is not walked a second time.
    EXPECT_EQ(manifest->GetAllDependencies("a"),
              (std::vector<std::string>{"b", "c", "a"}));  // the cycle leads back
    EXPECT_EQ(manifest->GetAllDependencies("c"), std::vector<std::string>{});
    // An unknown bundle looks the same as one without dependencies.
    EXPECT_EQ(manifest->GetAllDependencies("unknown"), std::vector<std::string>{});
    // The names come back sorted and in lower case, so "Solo" is listed as "solo".
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c", "solo"}));
}

TEST_F(AssetBundleTest, ManifestOfTheWrongShapeIsUnreadableNamingTheFileAndKey) {
    const std::string file = Address("Android");
    // Text of a manifest file and the error detail it must give. A detail ending in "..." fixes
    // only the start.
    struct Case {
        std::string text;
        std::string detail;
    };
    // The keys in the messages point at the exact place: "a[0]" is the first name in the list of
    // a. The case with 5000 brackets must stop at the depth limit with an ordinary error instead
    // of using up the stack.
    const Case cases[] = {
        {"[]", file + ": expected an object of bundle names to lists of names"},
        {R"({"a": "b"})", file + R"( key "a": expected a list of bundle names)"},
        {R"({"a": [1]})", file + R"( key "a[0]": expected a bundle name)"},
        {R"({"a": ["../../etc"]})", file + R"( key "a[0]": expected a bundle name inside the bundle folder)"},
        {R"({"/abs": []})", file + R"( key "/abs": expected a bundle name inside the bundle folder)"},
        {std::string(5000, '[') + std::string(5000, ']'), file + ": nested deeper than 128 levels"},
        {"{ not json", file + ": not valid JSON: ..."},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so it has to be opened again before the next one is
        // written.
        data.Write("AssetBundles/Android/Android", c.text);
        try {
            // Open reads at once and throws straight to the caller, so no frames are needed here.
            AssetBundle::Open(file);
            ADD_FAILURE() << c.detail;
        } catch (const WebRequestError& e) {
            EXPECT_EQ(e.result, WebRequestResult::DataProcessingError);
            // The words after "not valid JSON: " depend on the position and the kind of syntax
            // error, so only the part before the dots is compared.
            if (c.detail.ends_with("..."))
                EXPECT_TRUE(e.responseText.starts_with(c.detail.substr(0, c.detail.size() - 3))) << e.responseText;
            else
                EXPECT_EQ(e.responseText, c.detail);
        }
    }
}

TEST(AssetBundleManifest, LongChainsAndCyclesAreWalkedWithoutRecursion) {
    // Long enough that a walk with one nested call per link would risk running out of stack.
    constexpr int kLinks = 50000;
    nlohmann::json chain = nlohmann::json::object();
    // Braces around one string make a JSON list with one element, so each bundle depends on the
    // next.
    for (int i = 0; i < kLinks; ++i) chain["b" + std::to_string(i)] = {"b" + std::to_string(i + 1)};
    chain["b" + std::to_string(kLinks)] = {"b0"};  // and back to the start
    auto manifest = AssetBundleManifest::FromJson(chain);
    const auto all = manifest->GetAllDependencies("b0");
    // The walk finds b1 to b50000, which are 50000 names, and then b0 through the closing link,
    // 50001 in all. b50000 is therefore at index 49999.
    ASSERT_EQ(all.size(), static_cast<size_t>(kLinks + 1));
    EXPECT_EQ(all.front(), "b1");
    EXPECT_EQ(all[kLinks - 1], "b" + std::to_string(kLinks));
    EXPECT_EQ(all.back(), "b0");  // the cycle leads back
    // Asking again must give the same list, so the first walk may leave nothing behind that
    // changes the second.
    EXPECT_EQ(manifest->GetAllDependencies("b0"), all);
}

TEST(AssetBundleManifest, SharedDependenciesAreListedOnceDepthFirst) {
    auto manifest = AssetBundleManifest::FromJson(
        nlohmann::json::parse(R"({"ui": ["sprites", "mats"], "mats": ["shaders", "textures"], "sprites": ["textures"]})"));
    // A bundle is followed by its own dependencies before its next sibling: sprites, then
    // textures, then mats, then shaders. "textures" is skipped below mats because it is listed
    // already. "shaders" and "textures" have no entry of their own and simply end the walk.
    EXPECT_EQ(manifest->GetAllDependencies("ui"), (std::vector<std::string>{"sprites", "textures", "mats", "shaders"}));
    EXPECT_EQ(manifest->GetAllDependencies("mats"), (std::vector<std::string>{"shaders", "textures"}));
}

TEST_F(AssetBundleTest, EntriesLeadingOutsideTheDataFolderAreLeftOutAndNoNameHoldsDotDot) {
    // A second temporary folder next to the first. Its counter gives it another name, so it lies
    // outside the data folder.
    testdata::TempDataFolder outside;
    outside.Write("secret.txt", "outside");
    outside.Write("tree/more.txt", "outside");
    namespace fs = std::filesystem;
    const fs::path login = data.Path("AssetBundles/Android/ui/login");
    // Three links that lead out, each in another place: a file directly in the bundle, a whole
    // folder in the Assets tree and a file deeper in that tree.
    fs::create_symlink(outside.Path("secret.txt"), login / "Secret.txt");
    fs::create_symlink(outside.Path("tree"), login / "Assets/GameResources/Escape");
    fs::create_symlink(outside.Path("secret.txt"), login / "Assets/GameResources/Sprites/Leak.txt");
    data.Write("AssetBundles/Android/shared/Inside.txt", "inside");
    // This link also leaves the bundle's folder, but its target is inside the data folder, and
    // that is the boundary that counts.
    fs::create_symlink(data.Path("AssetBundles/Android/shared/Inside.txt"), login / "Linked.txt");

    // Must exist before the fetch, since it is the fetch that logs the entries it leaves out.
    platform::LogCapture log;
    auto bundle = Fetched("ui/login");
    for (const auto& name : bundle->GetAllAssetNames()) {
        // The names are in lower case, so the words searched for are too.
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
        EXPECT_EQ(name.find("secret"), std::string::npos) << name;
        EXPECT_EQ(name.find("leak"), std::string::npos) << name;
        EXPECT_EQ(name.find("escape"), std::string::npos) << name;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "leads outside the data folder"));
    auto linked = bundle->LoadAsset<TextAsset>(std::string(kLogin) + "linked.txt");
    ASSERT_TRUE(linked);  // a link that stays inside the data folder is an entry like any other
    EXPECT_EQ(linked->text, "inside");

    // A bundle whose asset tree is a link elsewhere: none of the tree's plain files is an entry.
    outside.Write("assets/GameResources/Sprites/Far.txt", "outside");
    data.Write("AssetBundles/Android/ui/linked/Own.txt", "own");
    // Here only the top folder is a link and the files below it are plain ones. A check of the
    // files alone would accept them, so the place their whole path leads to has to count.
    fs::create_symlink(outside.Path("assets"), data.Path("AssetBundles/Android/ui/linked/Assets"));
    EXPECT_EQ(Fetched("ui/linked")->GetAllAssetNames(),
              std::vector<std::string>{"assets/gameresources/ui/linked/own.txt"});
}
