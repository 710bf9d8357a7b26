/*
 * Tests how AssetManager turns resource paths into bundle fetches, cached records and reference
 * counts. Requests are tasks: Await yields the result of one, while tests of failures drive the
 * main loop and then read Result, which throws. The tests then compare the manager's dictionaries
 * and the loader's list of fetches with exact values. The counts follow one pattern: a new bundle
 * record starts at one reference, a later bundle request adds one, and an asset request leaves one
 * more on the record that answers it.
 */
#include <functional>

#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetServiceFixture.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"

using game::Asset;
using game::AssetManager;
using platform::LogCapture;
using platform::LogLevel;
using testdata::Probe;

namespace {
class AssetManagerTest : public testdata::AssetServiceTest {
protected:
    template <typename T>
    std::function<bool()> Request(std::string path) {
        // The request is only wrapped here and runs when the row is tested, after Fresh. The path
        // is captured by value because the closure outlives this call. Returning a bool hides the
        // asset kind, so rows of different kinds fit in one table.
        return [this, path] { return Await(Manager().GetAsset<T>(path)) != nullptr; };
    }
};
}  // namespace

TEST_F(AssetManagerTest, ResourcePathsMapToFullPathsSharedBundlesAndFolderBundles) {
    struct Row {
        const char* what;
        std::function<bool()> request;
        std::string fullPath;
        std::string holder;  // the record whose cache holds the full path
        std::vector<std::string> fetched;
        bool found;
    };
    // Each fetched list is in request order: shared bundles come first, then the folder's own
    // bundle, then its dependencies. A path without an extension gets one by kind, such as ".png"
    // for a sprite, ".mat" being written out in its row. The "A.PNG" row expects only the folder's
    // bundle, without the two shared ones that the ".png" rows try first. Rows with found false
    // still expect their fetches.
    const std::vector<Row> rows = {
        {"template",
         Request<platform::Template>("Prefabs/UI/Login/LoginUI"),
         "Assets/GameResources/Prefabs/UI/Login/LoginUI.prefab",
         "prefabs/ui/login",
         {"prefabs/ui/login", "prefabs/common"},
         true},
        {"template with extension",
         Request<platform::Template>("Prefabs/UI/Components/CombatFloatTips.prefab"),
         "Assets/GameResources/Prefabs/UI/Components/CombatFloatTips.prefab",
         "prefabs/ui/components",
         {"prefabs/ui/components"},
         true},
        {"component",
         Request<Probe>("Prefabs/Common/UIConfig"),
         "Assets/GameResources/Prefabs/Common/UIConfig.prefab",
         "prefabs/common",
         {"prefabs/common"},
         true},
        {"image",
         Request<platform::Sprite>("Sprites/Common/reward_icon_gold.png"),
         "Assets/GameResources/Sprites/Common/reward_icon_gold.png",
         "sprites/common",
         {"commonsprites", "commontextures", "sprites/common"},
         true},
        {"image without extension",
         Request<platform::Sprite>("Sprites/Common/reward_icon_gold"),
         "Assets/GameResources/Sprites/Common/reward_icon_gold.png",
         "sprites/common",
         {"commonsprites", "commontextures", "sprites/common"},
         true},
        {"shared image",
         Request<platform::Sprite>("Sprites/Common/shared_icon"),
         "Assets/GameResources/Sprites/Common/shared_icon.png",
         "commonsprites",
         {"commonsprites"},
         true},
        {"material",
         Request<platform::Material>("Mats/UI/SpriteOutline.mat"),
         "Assets/GameResources/Mats/UI/SpriteOutline.mat",
         "commonmats",
         {"commonmats"},
         true},
        {"shader",
         Request<platform::Shader>("Shaders/UI/Plain"),
         "Assets/GameResources/Shaders/UI/Plain.shader",
         "shaders/ui",
         {"commonshaders", "shaders/ui"},
         false},
        {"font asset",
         Request<platform::FontAsset>("Fonts/Chinese7000SDF.asset"),
         "Assets/GameResources/Fonts/Chinese7000SDF.asset",
         "fonts",
         {"fonts"},
         true},
        {"font asset without extension",
         Request<platform::FontAsset>("Fonts/Chinese7000SDF"),
         "Assets/GameResources/Fonts/Chinese7000SDF.asset",
         "fonts",
         {"fonts"},
         true},
        {"text asset",
         Request<platform::TextAsset>("Config/Combat/CombatMonsterConfig.json"),
         "Assets/GameResources/Config/Combat/CombatMonsterConfig.json",
         "config/combat",
         {"config/combat"},
         true},
        {"upper-case extension",
         Request<platform::Sprite>("Sprites/A.PNG"),
         "Assets/GameResources/Sprites/A.PNG",
         "sprites",
         {"sprites"},
         true},
        {"image kind keeps another extension",
         Request<platform::Sprite>("Sprites/A.prefab"),
         "Assets/GameResources/Sprites/A.prefab",
         "sprites",
         {"sprites"},
         false},
        {"texture",
         Request<platform::Texture>("Sprites/Common/reward_icon_gold"),
         "Assets/GameResources/Sprites/Common/reward_icon_gold.png",
         "sprites/common",
         {"commonsprites", "commontextures", "sprites/common"},
         true},
        {"texture subkind",
         Request<platform::Texture2D>("Textures/Hero/skin"),
         "Assets/GameResources/Textures/Hero/skin.prefab",
         "textures/hero",
         {"textures/hero"},
         false},
        {"base data kind",
         Request<platform::ScriptableObject>("Data/Misc/table"),
         "Assets/GameResources/Data/Misc/table.prefab",
         "data/misc",
         {"data/misc"},
         false},
    };
    for (auto& row : rows) {
        // Several rows use the same bundles. The rows for "reward_icon_gold" each expect three
        // fetches, which they would not see if the records of the row before were still there.
        Fresh();
        LogCapture quiet;
        EXPECT_EQ(row.request(), row.found) << row.what;
        EXPECT_EQ(Fetched(), row.fetched) << row.what;
        auto holder = Manager().assetBundleDict.find(row.holder);
        // Must stop the test on a miss, since the next line dereferences the iterator.
        ASSERT_NE(holder, Manager().assetBundleDict.end()) << row.what;
        // This holds for rows with found false too: a failed lookup is cached under its full path
        // just as a hit is.
        EXPECT_TRUE(holder->second->assetDict.contains(row.fullPath)) << row.what;
    }
}

TEST_F(AssetManagerTest, BundleNamesAreLowerCasedIntoAddressesInTheDataFolder) {
    EXPECT_EQ(AssetManager::BuildGameResourcesUrl("Config/Tables/json"),
              "Assets/GameResources/Config/Tables/json");
    // The address takes the lower-cased bundle name, while the asset name above keeps the case of
    // the resource path. Mixing the two up would miss the folder or the asset.
    EXPECT_EQ(AssetManager::BuildAssetBundleUrl("config/tables/json"), BundleFolder() + "config/tables/json");

    auto tables = Await(Manager().GetAssetBundle("Config/Tables/json"));
    ASSERT_TRUE(tables && tables->assetBundle);
    EXPECT_EQ(tables->name, "config/tables/json");
    EXPECT_EQ(Fetched(), std::vector<std::string>{"config/tables/json"});
    // The table loader reads its files straight from the bundle.
    auto file = tables->assetBundle->LoadAsset<platform::TextAsset>(
        AssetManager::BuildGameResourcesUrl("Config/Tables/json") + "/item_tbitem.json");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->text, "[]");

    // Only the key matters here: the mixed-case name must be recorded in lower case.
    Await(Manager().GetAssetBundle("CommonShaders"));
    EXPECT_TRUE(Manager().assetBundleDict.contains("commonshaders"));
}

TEST_F(AssetManagerTest, NewRecordHasOneReferenceAndPrintsItself) {
    auto fonts = Await(Manager().GetAssetBundle("Fonts"));
    // The capture starts after the load, so the line found in it comes from ToString, which both
    // returns and logs the text.
    LogCapture log;
    EXPECT_EQ(fonts->ToString(), "AssetBundle name: fonts refCount: 1");
    EXPECT_TRUE(log.Contains("AssetBundle name: fonts refCount: 1"));
}

TEST_F(AssetManagerTest, RecordedBundleGainsAReferenceAtOnceWithoutProgressReport) {
    auto first = Await(Manager().GetAssetBundle("Prefabs/Common"));
    EXPECT_EQ(reports, 1);
    // The other spelling must reach the same record. Nothing runs the main loop between the
    // request and the check, so the task has to be complete on return.
    auto again = Manager().GetAssetBundle("PREFABS/Common");
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), first);
    // One reference from the new record plus one from the repeated request gives 2, while fetches
    // and progress reports stay at 1.
    EXPECT_EQ(Count("prefabs/common"), 2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(FetchCount("prefabs/common"), 1);
}

TEST_F(AssetManagerTest, AssetRequestAddsTwoReferencesToItsRecord) {
    Await(Manager().GetAssetBundle("Prefabs/Common"));
    auto config = Await(Manager().GetAsset<Probe>("Prefabs/Common/UIConfig"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->label, "config");
    // The bundle request left 1, and the asset request adds one for asking for the bundle and one
    // more for the asset: 1 + 2 = 3. The request below brings it to 5 although it finds nothing.
    EXPECT_EQ(Count("prefabs/common"), 3);
    Await(Manager().GetTemplate(
        "Prefabs/Common/UIConfig.prefab"));  // same name, another kind: nothing, two more
    EXPECT_EQ(Count("prefabs/common"), 5);
}

TEST_F(AssetManagerTest, ImageOutsideTheSharedBundlesCountsOnEveryBundleTried) {
    auto sprite = Await(Manager().GetSprite("Sprites/Common/reward_icon_gold"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NativeSize(), (platform::Vector2{96, 96}));
    // The shared bundles were tried without success, so each keeps just the reference of its new
    // record. The folder's bundle has that one and one for the asset, which makes 2.
    EXPECT_EQ(Count("commonsprites"), 1);
    EXPECT_EQ(Count("commontextures"), 1);
    EXPECT_EQ(Count("sprites/common"), 2);
}

TEST_F(AssetManagerTest, AssetHeldBySharedBundleCountsThereAndSkipsTheFolder) {
    ASSERT_TRUE(Await(Manager().GetAsset<platform::Material>("Mats/UI/SpriteOutline.mat")));
    EXPECT_EQ(Count("commonmats"), 2);
    // A hit in a shared bundle ends the search, so the folder's bundle is never requested. For the
    // sprite below, the second shared bundle is skipped as well.
    EXPECT_FALSE(Manager().assetBundleDict.contains("mats/ui"));
    ASSERT_TRUE(Await(Manager().GetSprite("Sprites/Common/shared_icon.png")));
    EXPECT_EQ(Count("commonsprites"), 2);
    EXPECT_FALSE(Manager().assetBundleDict.contains("commontextures"));
    EXPECT_FALSE(Manager().assetBundleDict.contains("sprites/common"));
}

TEST_F(AssetManagerTest, EmptyPathGivesNothingAndTouchesNoBundle) {
    auto task = Manager().GetTemplate("");
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(Manager().assetBundleDict.empty());
    // The loader saw no address at all, so not even the manifest was asked for.
    EXPECT_TRUE(loader->addresses.empty());
}

TEST_F(AssetManagerTest, ConcurrentRequestsShareOneFetchOneRecordAndOneDependencyRead) {
    std::vector<std::string> completed;
    // Both requests start before the main loop runs, so the second finds the first one's fetch
    // still pending. The names differ only in case and must count as one bundle.
    auto first = Manager().GetAssetBundle("Prefabs/UI/Login");
    auto second = Manager().GetAssetBundle("prefabs/ui/LOGIN");
    // The callbacks are attached before the loop runs, so the list shows the true order of
    // completion.
    first.OnDone([&] { completed.push_back("first"); });
    second.OnDone([&] { completed.push_back("second"); });
    EXPECT_FALSE(first.IsDone());
    EXPECT_FALSE(second.IsDone());
    // Waiting for the first is enough, because the second completes earlier.
    Await(first);
    ASSERT_TRUE(second.IsDone());

    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(FetchCount("prefabs/ui/login"), 1);
    // The second request joined a pending fetch and added no reference, unlike a request for a
    // bundle already recorded, which would have made this 2.
    EXPECT_EQ(Count("prefabs/ui/login"), 1);  // its own name in the dependencies is not requested
    EXPECT_EQ(FetchCount("prefabs/common"), 1);
    EXPECT_EQ(Count("prefabs/common"), 1);
    EXPECT_EQ(Manager().dependenciesDict.at("prefabs/ui/login"),
              (std::vector<std::string>{"prefabs/common", "prefabs/ui/login"}));
    EXPECT_EQ(reports, 3);  // both requests, and the dependency
    // Only the request that made the record waits for the dependencies.
    EXPECT_EQ(completed, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(FetchCount("Android"), 1);
}

TEST_F(AssetManagerTest, UnloadRemovesOneReferenceAndReleasesTheRecordAtZero) {
    // Unloading a name without a record changes nothing, and it must not create a record.
    Manager().UnloadAssetBundle("never/loaded");
    EXPECT_TRUE(Manager().assetBundleDict.empty());

    // Three requests give 1 + 1 + 1 = 3 references, and one unload leaves 2. The unload finds the
    // record under another spelling.
    for (int i = 0; i < 3; ++i) Await(Manager().GetAssetBundle("Fonts"));
    Manager().UnloadAssetBundle("FONTS");
    EXPECT_EQ(Count("fonts"), 2);

    auto login = Await(Manager().GetAssetBundle("Prefabs/UI/Login"));
    auto shown = Await(Manager().GetAsset<Probe>("Prefabs/UI/Login/LoginUI"));
    // One from the bundle request and two from the asset request, so it takes exactly three
    // unloads to release the record.
    EXPECT_EQ(Count("prefabs/ui/login"), 3);
    for (int i = 0; i < 3; ++i) Manager().UnloadAssetBundle("Prefabs/UI/Login");
    EXPECT_FALSE(Manager().assetBundleDict.contains("prefabs/ui/login"));
    EXPECT_FALSE(Manager().assetBundleTaskDict.contains("prefabs/ui/login"));
    EXPECT_TRUE(login->assetDict.empty());
    EXPECT_TRUE(login->assetBundle->IsUnloaded());
    EXPECT_EQ(shown->label, "login");       // held objects stay valid
    EXPECT_EQ(Count("prefabs/common"), 1);  // dependencies keep their references

    auto again = Await(Manager().GetAssetBundle("Prefabs/UI/Login"));
    // The test still holds the old record, so a new one cannot have been given the same address,
    // and comparing the pointers is reliable.
    EXPECT_NE(again, login);
    EXPECT_EQ(again->refCount, 1);
    EXPECT_TRUE(again->assetDict.empty());
    EXPECT_EQ(FetchCount("prefabs/ui/login"), 2);
    EXPECT_EQ(FetchCount("prefabs/common"), 1);  // the recorded dependency list is not requested again
    EXPECT_EQ(Count("prefabs/common"), 1);
}

TEST_F(AssetManagerTest, LoadAssetBundlesRequestsEveryNameAndFailsOnAnyError) {
    // An empty list has nothing to wait for, so the task is complete without a turn of the main
    // loop.
    auto none = Manager().LoadAssetBundles({});
    EXPECT_TRUE(none.IsDone());

    Await(Manager().GetAssetBundle("Fonts"));
    Await(Manager().LoadAssetBundles({"Fonts", "Config/Combat"}));
    EXPECT_EQ(Count("fonts"), 2);
    EXPECT_EQ(Count("config/combat"), 1);

    LogCapture quiet;
    // One refused name makes the whole request fail. The loop is only driven to the end here, and
    // the exception appears when Result is read.
    auto failing = Manager().LoadAssetBundles({"Fonts", "../outside"});
    ASSERT_TRUE(platform::MainLoop::RunUntilDone(failing, 50));
    EXPECT_THROW(failing.Result(), std::invalid_argument);
}

TEST_F(AssetManagerTest, MissingBundleGivesARecordWithoutBundleThatIsNotFetchedAgain) {
    LogCapture log;
    auto record = Await(Manager().GetAssetBundle("Nothing/Here"));
    ASSERT_TRUE(record);
    // The caller gets a record, not null, so the missing bundle shows only in its empty
    // assetBundle member.
    EXPECT_FALSE(record->assetBundle);
    std::string address = BundleFolder() + "nothing/here";
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "exception: bundle not found text: no such file or folder url: " + address + " uri: " + address));
    // The record without a bundle answers this request, so there is no second fetch. Its
    // references are counted as usual: 1 from the first request plus 2 from this one makes 3.
    EXPECT_FALSE(Await(Manager().GetTemplate("Nothing/Here/Screen")));
    EXPECT_EQ(FetchCount("nothing/here"), 1);
    EXPECT_EQ(Count("nothing/here"), 3);
}

TEST_F(AssetManagerTest, MissingAssetIsLoggedOnceAndCachedAsNothing) {
    LogCapture log;
    EXPECT_FALSE(Await(Manager().GetTemplate("Prefabs/UI/Login/Missing")));
    const std::string line =
        "GetAssetAsync assetName: Assets/GameResources/Prefabs/UI/Login/Missing.prefab 资源有问题, go为null";
    EXPECT_TRUE(log.Contains(LogLevel::Error, line));
    auto cached = Manager()
                      .assetBundleDict.at("prefabs/ui/login")
                      ->assetDict.find("Assets/GameResources/Prefabs/UI/Login/Missing.prefab");
    // The key must be present with an empty object. That entry is what lets the second request
    // below finish at once without searching the bundle again.
    ASSERT_NE(cached, Manager().assetBundleDict.at("prefabs/ui/login")->assetDict.end());
    EXPECT_FALSE(cached->second.object);

    // Clears the first request's error, so the count of 0 below speaks for the repeated request
    // alone.
    log.Clear();
    auto again = Manager().GetTemplate("Prefabs/UI/Login/Missing");
    ASSERT_TRUE(again.IsDone());  // answered from the cache
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AssetManagerTest, PathsWithoutFolderOrLeavingTheDataFolderAreRefused) {
    // "Foo" has no folder and so names no bundle. The last path needs its length, 11, given: built
    // from the plain literal, the string would end at the zero character and become the ordinary
    // path "Prefabs/x".
    const std::string cases[] = {"Foo",
                                 "../Secret/x",
                                 "Prefabs/../../x",
                                 "/etc/passwd",
                                 "Prefabs\\UI\\x",
                                 "Prefabs//x",
                                 std::string("Prefabs/x\0y", 11)};
    for (auto& path : cases) {
        LogCapture log;
        auto task = Manager().GetTemplate(path);
        ASSERT_TRUE(platform::MainLoop::RunUntilDone(task, 50)) << path;
        EXPECT_THROW(task.Result(), std::invalid_argument) << path;
        // The path is logged even though it is refused, so the log still tells which request
        // failed.
        EXPECT_TRUE(log.Contains("test uri: " + path + " assetName: Assets/GameResources/")) << path;
    }
    LogCapture log;
    // The main loop is not run here, so the refusal must already be in the task when the call
    // returns.
    auto foo = Manager().GetTemplate("Foo");
    EXPECT_TRUE(log.Contains("test uri: Foo assetName: Assets/GameResources/Foo.prefab"));
    EXPECT_THROW(foo.Result(), std::invalid_argument);
    for (auto* name : {"../outside", "a\\b", "/abs", "a//b"}) {
        auto task = Manager().GetAssetBundle(name);
        ASSERT_TRUE(task.IsDone()) << name;
        EXPECT_THROW(task.Result(), std::invalid_argument) << name;
    }
    // Refusal comes before any bookkeeping: none of the paths and names above left a record or
    // caused a fetch.
    EXPECT_TRUE(Manager().assetBundleDict.empty());
    EXPECT_TRUE(Fetched().empty());
}

TEST_F(AssetManagerTest, FailedManifestLoadCompletesTheRequestAndALaterOneTriesAgain) {
    // Takes away the manifest, the file that lists the dependencies of each bundle.
    data.Remove("AssetBundles/Android/Android");
    LogCapture log;
    // The bundle itself still arrives. The manifest failure is only logged, so the caller sees no
    // error and the dependencies are simply not loaded.
    auto login = Await(Manager().GetAssetBundle("Prefabs/UI/Login"));
    ASSERT_TRUE(login && login->assetBundle);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Unobserved task failure: AssetBundleManifest could not be fetched"));
    EXPECT_FALSE(Manager().assetBundleManifest);
    // No list is stored after a failure. An empty one would pass for "no dependencies" and keep
    // later requests from asking again.
    EXPECT_FALSE(Manager().dependenciesDict.contains("prefabs/ui/login"));
    EXPECT_FALSE(Manager().assetBundleDict.contains("prefabs/common"));

    WriteManifest();
    // Needed before the retry: while the record exists, a request is answered from it at once. The
    // single reference drops to 0 here, so the next request builds a new record and reads its
    // dependencies.
    Manager().UnloadAssetBundle("Prefabs/UI/Login");
    Await(Manager().GetAssetBundle("Prefabs/UI/Login"));
    EXPECT_TRUE(Manager().assetBundleManifest);
    // One fetch for the failed attempt and one for the retry.
    EXPECT_EQ(FetchCount("Android"), 2);
    EXPECT_TRUE(Manager().dependenciesDict.contains("prefabs/ui/login"));
    EXPECT_EQ(Count("prefabs/common"), 1);
}

TEST_F(AssetManagerTest, ManifestIsLoggedAndLoadedOnceForManyRequests) {
    LogCapture log;
    // Three requests start together and the one for "Sprites" comes later, so this covers sharing
    // a pending manifest load as well as reusing a finished one.
    Await(Manager().LoadAssetBundles({"Fonts", "Config/Combat", "Prefabs/Common"}));
    Await(Manager().GetAssetBundle("Sprites"));
    EXPECT_EQ(FetchCount("Android"), 1);
    EXPECT_TRUE(log.Contains("AssetBundleManifestPath: " + BundleFolder() +
                             "Android Utility.GetPlatform(): Android"));
    // A bundle without dependencies is stored with an empty list, which differs from having no
    // entry, the state left by a failed manifest load.
    EXPECT_EQ(Manager().dependenciesDict.at("fonts"), std::vector<std::string>{});
}

TEST_F(AssetManagerTest, HeldObjectsOutliveTheirReleasedBundle) {
    auto sprite = Await(Manager().GetSprite("Sprites/Common/reward_icon_gold"));
    auto tmpl = Await(Manager().GetTemplate("Prefabs/UI/Login/LoginUI"));
    // An asset request on a new record leaves 2 references, so two unloads release each folder's
    // bundle. "commonsprites" was only tried for the sprite and keeps its own reference.
    for (int i = 0; i < 2; ++i) Manager().UnloadAssetBundle("Sprites/Common");
    for (int i = 0; i < 2; ++i) Manager().UnloadAssetBundle("Prefabs/UI/Login");
    EXPECT_TRUE(Manager().assetBundleDict.contains("commonsprites"));
    EXPECT_FALSE(Manager().assetBundleDict.contains("sprites/common"));
    EXPECT_FALSE(Manager().assetBundleDict.contains("prefabs/ui/login"));
    // Reading the texture and instantiating the template show that the objects work in full after
    // the release, beyond the pointers being non-null.
    EXPECT_EQ(sprite->texture->width, 96);
    auto* screen = tmpl->Instantiate();
    EXPECT_EQ(screen->GetComponent<Probe>()->label, "login");
}

TEST_F(AssetManagerTest, GetAllAssetsGivesTheBundlesObjectsOfTheKind) {
    auto sprites = Await(Manager().GetAllAssets<platform::Sprite>("Sprites"));
    ASSERT_TRUE(sprites);
    ASSERT_EQ(sprites->size(), 1u);
    EXPECT_EQ((*sprites)[0]->name, "A");
    // Loading all objects leaves only the reference of the new record, where a single asset
    // request would leave 2.
    EXPECT_EQ(Count("sprites"), 1);
    // Objects loaded this way are cached under their bare name, "A", and not under the full path
    // that a single asset request uses as its key.
    EXPECT_TRUE(Manager().assetBundleDict.at("sprites")->assetDict.contains("A"));
}
