/*
 * Gives asset tests a private data folder on disk and an asset service whose fetches can be
 * counted. Setup points the settings at that folder, writes the bundles and then swaps in a new
 * service; its loader notes each requested address before handing the request to the real loader.
 * Tests start a task, let Await step the main loop until it is done, and then compare recorded
 * addresses, reference counts and progress reports.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AssetBundleLoader.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/assets/ProbeComponents.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/core/Settings.h"
#include "platform/scene/MainLoop.h"

namespace testdata {

// The bundle loader of the game, remembering every address it was asked to fetch.
class CountingLoader : public game::AssetBundleLoader {
public:
    platform::Task<std::shared_ptr<platform::AssetBundle>> LoadAssetBundleAsync(
        std::string address) override {
        // Recorded before the call below moves the string away, and before the outcome is known,
        // so a fetch that fails is counted as well.
        addresses.push_back(address);
        return AssetBundleLoader::LoadAssetBundleAsync(std::move(address));
    }
    std::vector<std::string> addresses;
};

// A fresh asset service over a small data folder of its own:
//   prefabs/ui/login (LoginUI, depends on prefabs/common and on itself), prefabs/common (UIConfig),
//   prefabs/ui/components, sprites/common (reward_icon_gold.png), sprites (A.PNG, A.prefab),
//   commonsprites (holds Sprites/Common/shared_icon.png), commonmats (holds
//   Mats/UI/SpriteOutline.mat), commontextures and commonshaders (empty), fonts, config/combat,
//   config/tables/json; shaders/ui, textures/hero and data/misc are empty.
class AssetServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        // Bundle addresses are built from the settings, so these must name the folder before a
        // test requests anything.
        platform::Settings::Load(data.Path());
        WriteData();
        Fresh();
    }
    void TearDown() override {
        for (int i = 0; i < 5; ++i) platform::MainLoop::Step(0.016f);  // let leftover loads finish
        platform::MainLoop::ResetWorld();
        platform::ResetServices();
    }

    // Replaces the service with a new one that fetches through a counting loader.
    void Fresh() {
        // Runs before the old instance is dropped, so that loads it still has under way do not
        // finish in the middle of the next test step.
        for (int i = 0; i < 5; ++i) platform::MainLoop::Step(0.016f);
        // Must come before the first Manager() call below, or the counting loader and the progress
        // callback would be attached to the old instance.
        game::AssetManager::ResetInstance();
        loader = std::make_shared<CountingLoader>();
        Manager().assetLoader = loader;
        reports = 0;
        // Counts the calls and ignores the progress value. The callback captures the fixture by
        // pointer, so it is valid only while the test object lives.
        Manager().SetProgress([this](float) { ++reports; });
    }

    game::AssetManager& Manager() { return game::AssetManager::Instance(); }

    template <typename T>
    T Await(platform::Task<T> task) {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns T.
        EXPECT_TRUE(platform::MainLoop::RunUntilDone(task, 50));
        return task.Result();
    }
    void Await(platform::Task<void> task) {
        EXPECT_TRUE(platform::MainLoop::RunUntilDone(task, 50));
        // There is no value to return, but Result is still called because a failed task raises its
        // exception there.
        task.Result();
    }

    std::string BundleFolder() const { return data.Path() + "/AssetBundles/Android/"; }
    // The bundles fetched so far, in order, without the manifest.
    std::vector<std::string> Fetched() const {
        std::vector<std::string> names;
        // Cuts the folder off, so that ".../AssetBundles/Android/fonts" becomes "fonts". Each
        // recorded address has to start with BundleFolder(), since substr throws when the address
        // is shorter than that.
        for (auto& address : loader->addresses)
            if (address != BundleFolder() + "Android") names.push_back(address.substr(BundleFolder().size()));
        return names;
    }
    int FetchCount(const std::string& address) const {
        int n = 0;
        for (auto& a : loader->addresses) n += a == BundleFolder() + address;
        return n;
    }
    // Zero can mean that the bundle has no record or that its record has a count of zero.
    int Count(const std::string& bundle) {
        auto found = Manager().assetBundleDict.find(bundle);
        return found == Manager().assetBundleDict.end() ? 0 : found->second->refCount;
    }

    void WriteManifest() const {
        // The manifest is a file named after its folder, hence Android/Android. The login bundle
        // lists itself as a dependency on purpose, so loading has to cope with that cycle.
        data.Write("AssetBundles/Android/Android",
                   R"({"prefabs/ui/login": ["prefabs/common", "prefabs/ui/login"]})");
    }

    void WriteData() const {
        WriteManifest();
        auto bundle = [this](const std::string& file, const std::string& content) {
            data.Write("AssetBundles/Android/" + file, content);
        };
        bundle("prefabs/ui/login/LoginUI.prefab",
               R"({"components": [{"kind": "AssetsTestProbe", "settings": {"label": "login"}}]})");
        bundle("prefabs/common/UIConfig.prefab",
               R"({"components": [{"kind": "AssetsTestProbe", "settings": {"label": "config"}}]})");
        bundle("prefabs/ui/components/CombatFloatTips.prefab", R"({"name": "CombatFloatTips"})");
        bundle("sprites/common/reward_icon_gold.png", TempDataFolder::Png(96, 96));
        bundle("sprites/A.PNG", TempDataFolder::Png(2, 2));
        bundle("sprites/A.prefab", "{}");
        bundle("commonsprites/Assets/GameResources/Sprites/Common/shared_icon.png",
               TempDataFolder::Png(16, 8));
        bundle("commonmats/Assets/GameResources/Mats/UI/SpriteOutline.mat", R"({"shader": "UI/Outline"})");
        // The placeholder file makes the folder exist, which gives a bundle that opens but holds
        // no assets.
        bundle("commontextures/.gitkeep", "");
        bundle("commonshaders/.gitkeep", "");
        bundle("fonts/Chinese7000SDF.asset", R"({"kind": "FontAsset", "familyName": "Hei"})");
        bundle("config/combat/CombatMonsterConfig.json", R"({"combats": []})");
        bundle("config/tables/json/item_tbitem.json", "[]");
        for (auto* empty : {"shaders/ui", "textures/hero", "data/misc"})
            bundle(std::string(empty) + "/.gitkeep", "");
    }

    // Declared before the loader and therefore destroyed after it.
    TempDataFolder data;
    std::shared_ptr<CountingLoader> loader;
    int reports = 0;
};

}  // namespace testdata
