/*
 * Checks the record kept for one bundle: its reference count, its cache of loaded assets, and its
 * answers when the bundle is absent or unloaded. The fixture opens a bundle over a temporary
 * folder with one prefab and one image, and Load drives the asynchronous getter through the main
 * loop. Several tests load a name once and then ask again without stepping a frame; a task that is
 * already done shows that the answer came from the cache.
 */
#include <gtest/gtest.h>

#include "framework/assets/Asset.h"
#include "platform/assets/ProbeComponents.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"

using game::Asset;
using platform::LogCapture;
using testdata::Absent;
using testdata::Probe;

namespace {
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        data.Write("ui/Panel.prefab",
                   R"({"components": [{"kind": "AssetsTestProbe", "settings": {"label": "panel"}}]})");
        data.Write("ui/Icon.png", testdata::TempDataFolder::Png(4, 4));
        // Both files are written first, because the folder is opened as the bundle here.
        record = std::make_shared<Asset>("ui", platform::AssetBundle::Open(data.Path("ui")));
    }
    void TearDown() override { platform::MainLoop::ResetWorld(); }

    template <typename T>
    std::shared_ptr<T> Load(const std::string& name) {
        auto task = record->GetAssetAsync<T>(name);
        EXPECT_TRUE(platform::MainLoop::RunUntilDone(task, 10));
        return task.Result();
    }

    testdata::TempDataFolder data;
    std::shared_ptr<Asset> record;
    // Requests use the full project path, while the file lies at ui/Panel.prefab in the data
    // folder.
    const std::string panel = "Assets/GameResources/ui/Panel.prefab";
};
}  // namespace

TEST(Reference, CountsAndIsUnusedAtZeroOrBelow) {
    game::Reference reference;
    EXPECT_EQ(reference.refCount, 0);
    EXPECT_TRUE(reference.IsUnused());
    reference.Retain();
    EXPECT_FALSE(reference.IsUnused());
    reference.Release();
    // The count goes 0, 1, 0, -1. It is not held at zero, so one release too many would cancel out
    // a later retain.
    reference.Release();
    EXPECT_EQ(reference.refCount, -1);
    EXPECT_TRUE(reference.IsUnused());
    // Unlike a plain Reference, a new Asset starts with one reference and so counts as used from
    // construction.
    EXPECT_EQ(Asset("fonts").refCount, 1);
}

TEST_F(AssetTest, TemplateComponentAndImageComeFromTheBundle) {
    auto probe = Load<Probe>(panel);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->label, "panel");
    // The case differs from Icon.png in folder, name and extension. The lookup ignores that, and
    // the sprite is named after the file, not after the request.
    auto icon = Load<platform::Sprite>("assets/gameresources/UI/icon.PNG");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name, "Icon");
}

TEST_F(AssetTest, CachedNameAnswersOnlyItsFirstKind) {
    ASSERT_TRUE(Load<platform::Template>(panel));
    // The cache is keyed by name alone. The path already holds a template, so asking for a
    // component finds an entry of another kind and gives null instead of looking inside the
    // template.
    auto asComponent = record->GetAssetAsync<Probe>(panel);
    ASSERT_TRUE(asComponent.IsDone());  // from the cache, no load
    EXPECT_FALSE(asComponent.Result());
}

TEST_F(AssetTest, MissingComponentIsCachedAsNothingAndNotLoadedAgain) {
    EXPECT_FALSE(Load<Absent>(panel));
    ASSERT_TRUE(record->assetDict.contains(panel));
    auto again = record->GetAssetAsync<Absent>(panel);
    ASSERT_TRUE(again.IsDone());
    EXPECT_FALSE(again.Result());
    // The template does have a Probe, but the nothing stored for Absent already occupies this path
    // and answers for every kind.
    auto other = record->GetAssetAsync<Probe>(panel);
    ASSERT_TRUE(other.IsDone());
    EXPECT_FALSE(other.Result());
}

TEST_F(AssetTest, SynchronousFormTakesTheComponentOfTheTemplate) {
    auto probe = record->GetAsset<Probe>(panel);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->label, "panel");
    // The same pointer comes back, so the second call did not make another component.
    EXPECT_EQ(record->GetAsset<Probe>(panel), probe);
    EXPECT_FALSE(record->GetAsset<Absent>("Assets/GameResources/ui/None.prefab"));
}

TEST_F(AssetTest, AllAssetsAreCachedUnderTheirShortNames) {
    auto sprites = record->GetAllAssets<platform::Sprite>();
    ASSERT_TRUE(sprites);
    ASSERT_EQ(sprites->size(), 1u);
    // Bulk loading stores the short name, whereas the single getters are asked with the full path.
    EXPECT_TRUE(record->assetDict.contains("Icon"));
    LogCapture log;
    // A repeated bulk request yields a null list, not the cached sprites, so a caller has to keep
    // the first list.
    auto nothing = record->GetAllAssetsAsync<platform::Sprite>();
    ASSERT_TRUE(nothing.IsDone());
    EXPECT_FALSE(nothing.Result());
    EXPECT_TRUE(log.Contains("GetAllAssetsAsync test2"));
}

TEST_F(AssetTest, RecordWithoutBundleAnswersNothing) {
    auto empty = std::make_shared<Asset>("missing");
    auto task = empty->GetAssetAsync<platform::Template>(panel);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(empty->GetAllAssets<platform::Sprite>());
    EXPECT_FALSE(empty->GetAsset<Probe>(panel));
    // GetAssetAsync above is done at once without a bundle, but this form is not, so callers must
    // not expect the same timing.
    auto all = empty->GetAllAssetsAsync<platform::Sprite>();
    EXPECT_FALSE(all.IsDone());  // waits one frame
    platform::MainLoop::Step(0.016f);
    ASSERT_TRUE(all.IsDone());
    EXPECT_FALSE(all.Result());
}

TEST_F(AssetTest, UnloadClearsTheCacheAndClosesTheBundle) {
    ASSERT_TRUE(Load<Probe>(panel));
    record->Unload();
    EXPECT_TRUE(record->assetDict.empty());
    EXPECT_TRUE(record->assetBundle->IsUnloaded());
    LogCapture quiet;
    // With the cache empty the request has to go to the closed bundle and gets null. A component
    // left in the cache would be returned here instead.
    EXPECT_FALSE(Load<Probe>(panel));
}
