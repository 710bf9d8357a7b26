#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/assets/Template.h"
#include "platform/async/Task.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class RewardsComps : public Comps<RewardsComps> {
public:
    platform::RectTransform* RewardItems = nullptr;
    platform::RectTransform* RewardGold = nullptr;
    platform::Text* txtGold = nullptr;
    platform::RectTransform* RewardGem = nullptr;
    platform::Text* txtGem = nullptr;
    platform::RectTransform* RewardPower = nullptr;
    platform::Text* txtPower = nullptr;

    static const BindingTable<RewardsComps>& Table();
};

class RewardItemComps : public Comps<RewardItemComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Components/RewardItem.prefab";

    platform::ParticleSystem* Fx_Star = nullptr;
    platform::Image* Icon = nullptr;
    platform::Text* txtName = nullptr;

    static const BindingTable<RewardItemComps>& Table();
};

// The reward panel inside a host screen: shows one loot (wallet rows and a cell per equipment
// design or prop) and claims it. Wallet amounts fly as icons to the wallet bar and are credited
// when they land; items go into the bags; the player record is saved after the last landing.
class Rewards : public platform::Component {
public:
    using Callback = std::function<void()>;
    using Positions = std::vector<platform::Vector3>;
    static constexpr int Gold = 0, Gem = 1, Power = 2, Other = 3;

    // The wallet bar the icons fly to (its GoldIcon, GemIcon and PowerIcon); when empty, the home
    // screen's bar as `homeEndPositions` gives it.
    static platform::Weak<platform::SceneObject>& StatsUI();
    static std::function<Positions()>& homeEndPositions();

    void Awake() override;
    void Config(RowPtr<Loot> loot);
    bool Claim(int multiplier, Callback OnClaimSuccess, Callback OnClaimFail);
    // Grants `loot` only when both bags have room for all of it; false (and OnClaimFail) otherwise.
    // Without start positions the wallets are credited at once.
    static bool Claim(const Loot& loot, const std::optional<Positions>& flyEffectStartPositions,
                      const Positions& flyEffectEndPositions, Callback OnClaimSuccess, Callback OnClaimFail,
                      int multiplier);

    RewardsComps rewardsComps;
    std::vector<std::unique_ptr<RewardItemComps>> rewardItemCompsList;
    RowPtr<Loot> loot;
    // The equipment designs of `loot` as shown: its ids, then the design drawn for each random colour.
    std::vector<int> equipIds;
    Positions flyEffectStartPositions;
    Positions flyEffectEndPositions;

private:
    // Grants `loot` with `ids` as its equipment designs.
    static bool Claim(const Loot& loot, const std::vector<int>& ids, const std::optional<Positions>& start,
                      const Positions& end, Callback OnClaimSuccess, Callback OnClaimFail, int multiplier);
    static bool HasRoom(const Loot& loot, int multiplier);
    static void ClaimEquips(const std::vector<int>& ids, int multiplier);
    static void ClaimProps(const Loot& loot, int multiplier);
    static void ClaimWallets(const Loot& loot, const std::optional<Positions>& start, const Positions& end,
                             int multiplier);
    void CleanupRewards();
    platform::Task<void> ConfigRewards(RowPtr<Loot> shown);
    platform::Task<void> LoadCellTemplate();
    RewardItemComps& CellAt(size_t position);
    void ShowWalletRows(const Loot& shown);

    std::shared_ptr<platform::Template> cellTemplate_;
    int drawing_ = 0;  // the Config whose drawing may go on
};

}  // namespace game
