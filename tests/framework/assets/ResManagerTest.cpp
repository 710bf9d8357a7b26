/*
 * Exercises a resource manager that picks a bundle file by the first segment of a resource path
 * but caches the opened bundle under the whole path. Each test gets a data folder with a single
 * bundle, sc/ui.abpack, and reaches the manager through its singleton. Services are reset after
 * each test, and the exact cache size checked below relies on starting with nothing cached.
 */
#include <gtest/gtest.h>

#include "framework/assets/ResManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

using game::ResManager;

namespace {
class ResManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Settings::Load(data.Path());
        // The platform decides the root path: WindowsPlayer gives the data folder itself, where
        // the bundle below is written, while Android would add "!assets/".
        platform::Settings::Set("RuntimePlatform", "WindowsPlayer");
        // A folder named like a bundle file serves as the bundle. Its one file is the single asset
        // that LoadAllAssets finds.
        data.Write("sc/ui.abpack/Icon.txt", "icon");
    }
    void TearDown() override {
        platform::ResetServices();
    }
    ResManager& Manager() { return ResManager::Instance(); }

    testdata::TempDataFolder data;
};
}  // namespace

TEST_F(ResManagerTest, BundleFileIsNamedAfterTheFirstSegment) {
    EXPECT_EQ(ResManager::BuildAssetBundleUrl("Battle"), "sc/battle.abpack");
    // Cut at the first slash and lower-cased: "UI/Main/Panel" gives "ui", and so "sc/ui.abpack". A
    // path without a slash is used whole.
    EXPECT_EQ(ResManager::BuildAssetBundleUrl("UI/Main/Panel"), "sc/ui.abpack");
    EXPECT_EQ(ResManager::BuildAssetBundleUrl("Icons"), "sc/icons.abpack");
    EXPECT_EQ(ResManager::WrapperDebugResPath("UI/Main"), "Assets/GameResources/UI/Main");
    EXPECT_EQ(ResManager::PlatformPath(), data.Path() + "/");
    // Changed in the middle of the test to show that the path is worked out on each call and not
    // remembered.
    platform::Settings::Set("RuntimePlatform", "Android");
    EXPECT_EQ(ResManager::PlatformPath(), data.Path() + "!assets/");
}

TEST_F(ResManagerTest, CachesByWholePathWhileOneFileServesAFolder) {
    auto icon = Manager().LoadAssetBundle("UI/Common/Icon");
    ASSERT_TRUE(icon);
    // Nothing in the bundle is called Other, but only the first segment selects the file, so this
    // opens too and takes a second cache entry.
    auto other = Manager().LoadAssetBundle("UI/Other");
    ASSERT_TRUE(other);
    EXPECT_EQ(Manager().caches.size(), 2u);
    EXPECT_EQ(Manager().LoadAssetBundle("UI/Common/Icon"), icon);
    auto all = Manager().LoadAllAssets("UI/Other");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 1u);
}

TEST_F(ResManagerTest, UnopenableBundleIsLoggedAndNotCached) {
    // There is no battle bundle; the next two paths have ".." as their first segment, and the last
    // one starts with a slash, which leaves that segment empty.
    for (auto* path : {"Battle/Map", "../sc/ui.abpack", "..", "/UI"}) {
        platform::LogCapture log;
        EXPECT_FALSE(Manager().LoadAssetBundle(path)) << path;
        EXPECT_TRUE(log.Contains(std::string("Failed to load AssetBundle, path: ") + path)) << path;
        // A failed load leaves no entry behind, not even a null one.
        EXPECT_FALSE(Manager().ExistsAssetBundle(path));
        EXPECT_FALSE(Manager().LoadAllAssets(path));
    }
}

TEST_F(ResManagerTest, CacheKeepsTheFirstBundleAndUnloadForgetsIt) {
    auto first = Manager().LoadAssetBundle("UI/Main");
    // This is a second bundle object over the same file. The setter does not overwrite an existing
    // entry, so the next load still returns the first object.
    Manager().SetAssetBundleCache("UI/Main", platform::AssetBundle::LoadFromFile(data.Path("sc/ui.abpack")));
    EXPECT_EQ(Manager().LoadAssetBundle("UI/Main"), first);
    // Unloading a path that was never cached does nothing and does not fail.
    Manager().UnloadAssetBundle("Not/Cached", true);
    Manager().UnloadAssetBundle("UI/Main", false);
    EXPECT_FALSE(Manager().ExistsAssetBundle("UI/Main"));
    // The bundle is closed even though false was passed. The test's own pointer keeps the object
    // alive after the cache has let go of it, so its state can still be read.
    EXPECT_TRUE(first->IsUnloaded());
}

TEST_F(ResManagerTest, PlaceholderGettersGiveNothing) {
    bool called = false;
    // The call returns without running the callback, not even with a null bundle, so code must not
    // wait for it.
    Manager().LoadAssetBundleAsync("UI/Main", platform::AssetKind::Of<platform::Sprite>(),
                                   [&](std::shared_ptr<platform::AssetBundle>) { called = true; });
    EXPECT_FALSE(called);
    // The bundle for "UI/Main" exists and would open, so the null results here and below come from
    // the getters themselves.
    EXPECT_FALSE(Manager().GetTemplateInstance("UI/Main", "Panel", nullptr, false, true));
    EXPECT_FALSE(Manager().GetTemplateInstance("UI/Main", "Panel", {}, {}, nullptr, true));
    EXPECT_FALSE(Manager().GetTemplateInstance("UI/Main", "Panel", true, false));
    EXPECT_FALSE(Manager().GetTemplate("UI/Main", "Panel"));
    EXPECT_FALSE(Manager().GetSpriteAtlas("UI/Main"));
    EXPECT_FALSE(Manager().GetSprite("UI/Main", "Icon", nullptr));
    EXPECT_FALSE(Manager().GetSprite("UI/Main/Icon", nullptr));
    EXPECT_FALSE(Manager().LoadAsset(platform::AssetKind::Of<platform::Sprite>(), "UI/Main/Icon"));
}
