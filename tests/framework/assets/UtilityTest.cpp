/*
 * Covers the path and platform helpers, and how the asset manager behaves when its platform,
 * folder delegate or loader is changed. The helpers are called directly; the other tests start
 * from the shared asset fixture, alter one of these settings and only then make a request. Errors
 * in asynchronous calls are carried by the returned task and surface when its result is read, so
 * tests check that the task is done first.
 */
#include "framework/assets/AssetDatabaseLoader.h"
#include "framework/assets/AssetServiceFixture.h"
#include "framework/assets/Utility.h"
#include "platform/core/Log.h"

using game::AssetManager;
using game::Utility;
using platform::RuntimePlatform;

namespace {
class AssetModeTest : public testdata::AssetServiceTest {
protected:
    void TearDown() override {
        AssetServiceTest::TearDown();
    }
};
}  // namespace

TEST(Utility, PlatformTableGivesTheBundleFolder) {
    struct Row {
        RuntimePlatform platform;
        const char* folder;
    };
    // The editor and the player of one system share a folder, so both read the same bundles.
    const Row rows[] = {
        {RuntimePlatform::OSXEditor, "OSX"},         {RuntimePlatform::OSXPlayer, "OSX"},
        {RuntimePlatform::WindowsPlayer, "Windows"}, {RuntimePlatform::WindowsEditor, "Windows"},
        {RuntimePlatform::IPhonePlayer, "iOS"},      {RuntimePlatform::Android, "Android"},
        {RuntimePlatform::WebGLPlayer, "WebGL"},     {RuntimePlatform::LinuxPlayer, ""},
        {RuntimePlatform::LinuxEditor, ""}};
    for (auto& row : rows) EXPECT_EQ(Utility::GetPlatformForAssetBundles(row.platform), row.folder);
}

TEST(Utility, JoinsPartsWithOneSlash) {
    // The first part already ends in a slash and the next pair has none; both must come out with
    // exactly one.
    EXPECT_EQ(Utility::Join("Assets/GameResources/", "Fonts"), "Assets/GameResources/Fonts");
    EXPECT_EQ(Utility::Join("AssetBundles", "Android"), "AssetBundles/Android");
    EXPECT_EQ(Utility::PackagedDataAssetBundlePlatformPath(), "AssetBundles/Android");
}

TEST_F(AssetModeTest, InitLogsTheSwitchAndInstallsTheBundleLoader) {
    // The fixture has already created an instance. It is dropped, and the log capture put in
    // place, before Manager() creates another, so that the message from Init is caught.
    AssetManager::ResetInstance();
    platform::LogCapture log;
    EXPECT_FALSE(Manager().IsEditorMode());
    EXPECT_TRUE(log.Contains("AssetManager Init, useAssetBundle: False"));
    // No loader is assigned after the reset, so the one found here was installed by Init.
    EXPECT_TRUE(std::dynamic_pointer_cast<game::AssetBundleLoader>(Manager().assetLoader));
}

TEST_F(AssetModeTest, PlatformOutsideTheTableFailsEveryBundleRequest) {
    platform::Settings::Set("RuntimePlatform", "LinuxPlayer");
    platform::LogCapture quiet;
    // The call itself returns normally; the exception stays in the task until Result is read.
    auto task = Manager().GetAssetBundle("Fonts");
    ASSERT_TRUE(platform::MainLoop::RunUntilDone(task, 10));
    EXPECT_THROW(task.Result(), std::invalid_argument);
    // The platform is rejected before the loader is asked, so no address is recorded.
    EXPECT_TRUE(loader->addresses.empty());
}

TEST_F(AssetModeTest, InstalledPlatformDelegateNamesTheFolder) {
    // The manifest carries the name of its folder, so a folder called Custom needs a file called
    // Custom inside it.
    data.Write("AssetBundles/Custom/Custom", "{}");
    data.Write("AssetBundles/Custom/fonts/Main.asset", R"({"kind": "FontAsset"})");
    Utility::getPlatformDelegate() = [] { return std::string("Custom"); };
    EXPECT_EQ(AssetManager::BuildAssetBundleUrl("fonts"), data.Path() + "/AssetBundles/Custom/fonts");
    // Shows that real requests follow the delegate as well: "Fonts/Main" is found as Main.asset in
    // the fonts bundle of the Custom folder.
    EXPECT_TRUE(Await(Manager().GetAsset<platform::FontAsset>("Fonts/Main")));
}

TEST_F(AssetModeTest, EditorModeLoadsNothingAndRefusesGetAllAssets) {
    // The kind of loader decides the mode, so replacing it is enough to make IsEditorMode true.
    Manager().assetLoader = std::make_shared<game::AssetDatabaseLoader>();
    ASSERT_TRUE(Manager().IsEditorMode());
    EXPECT_FALSE(Await(Manager().GetAssetBundle("Fonts")));
    EXPECT_FALSE(Await(Manager().GetTemplate("Prefabs/UI/Login/LoginUI")));
    EXPECT_TRUE(Manager().LoadAssetBundles({"Fonts"}).IsDone());
    // Nothing was loaded under this name, and unloading it must still be harmless.
    Manager().UnloadAssetBundle("Fonts");
    auto all = Manager().GetAllAssets<platform::Sprite>("Sprites");
    ASSERT_TRUE(all.IsDone());
    // A plain try block is used so that the message can be compared too. ADD_FAILURE catches the
    // case where nothing is thrown.
    try {
        all.Result();
        ADD_FAILURE() << "GetAllAssets ran in editor mode";
    } catch (const game::NotSupportedError& e) {
        EXPECT_STREQ(e.what(),
                     "GetAllAssets只支持assetbundle模式, 可以使用 AssetManager.useAssetBundle 判断");
    }
    EXPECT_TRUE(Manager().assetBundleDict.empty());
}

TEST_F(AssetModeTest, BundleLoaderGetAssetNeedsAFolderInTheAddress) {
    game::AssetBundleLoader bundleLoader;
    // Without a slash the address cannot be divided into a bundle and an asset name. The task is
    // finished at once, with no frame stepped.
    auto task = bundleLoader.GetAsset(platform::AssetKind::Of<platform::Template>(), "NoFolder");
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::invalid_argument);
}

TEST_F(AssetModeTest, ShippedDataHasAReadableManifestAndSharedBundles) {
    platform::Settings::Clear();  // back to the packaged data folder of the repository
    Manager().assetLoader = std::make_shared<game::AssetBundleLoader>();
    // Starts before the load, so the error count at the end covers the manifest and all four
    // bundles.
    platform::LogCapture log;
    Await(Manager().LoadAssetBundles({"CommonShaders", "CommonMats", "CommonTextures", "CommonSprites"}));
    EXPECT_TRUE(Manager().assetBundleManifest);
    // Records are keyed in lower case, although the request used names such as "CommonShaders".
    for (auto* name : {"commonshaders", "commonmats", "commontextures", "commonsprites"})
        EXPECT_TRUE(Manager().assetBundleDict.at(name)->assetBundle) << name;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}
