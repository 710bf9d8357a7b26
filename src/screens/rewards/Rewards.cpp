/*
 * Draws a loot as wallet rows and item cells, and grants it when it is claimed. Config settles the
 * equipment ids, clears the previous loot and starts ConfigRewards, which may suspend while the
 * cell template loads; the panel's own Claim later grants those same ids. The claims meet in one
 * overload that checks the room, grants equipment and props, calls the success callback and then
 * pays the wallets. Wallet amounts are credited by timer after a flight to the bar, or at once
 * when there are no positions to fly between. A final timer saves the player.
 */
#include "screens/rewards/Rewards.h"

#include <string>

#include "config/ConfigManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/TimerManager.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/manager/PlayerManager.h"
#include "screens/common/NestedBindings.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/EquipRawTips.h"
#include "screens/equipment/PropTips.h"
#include "shell/audio/AudioManager.h"
#include "shell/effects/FlyEffectManager.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using RewardsTable = BindingTable<RewardsComps>;
using RewardItemTable = BindingTable<RewardItemComps>;

// A reward cell is tapped for its tip: the root needs its frame image and its button.
std::vector<ElementBinding> RewardItemMissing(const platform::SceneObject& root) {
    // The frame and the button sit on the cell's root, outside the binding table, so they are
    // checked separately. ConfigRewards uses the button without a null check.
    auto missing = RewardItemComps::Missing(root);
    AddRootMissing<platform::Image>(missing, root, "RewardItem");
    AddRootMissing<platform::Button>(missing, root, "RewardItem");
    return missing;
}

PLATFORM_COMPONENT_KIND(Rewards, "Rewards");
GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/RewardItem", &RewardItemMissing);

constexpr const char* NoRoom = "没有足够的背包空间，请先清理背包~";

const Tables& DesignTables() { return *ConfigManager::Instance().tables; }

std::shared_ptr<EquipController> Equips() { return GetController<EquipController>(); }

// A missing element gives the zero vector, which keeps its place in the position lists;
// ClaimWallets indexes them by wallet kind.
platform::Vector3 WorldPosition(const platform::Component* element) {
    return element ? element->gameObject()->Position() : platform::Vector3{};
}

void ShowRow(platform::RectTransform* row, platform::Text* text, int value) {
    if (row) row->gameObject()->SetActive(true);
    if (text) text->text = std::to_string(value);
}

// The equipment designs a loot grants: its ids, then one fresh draw per random colour.
std::vector<int> EquipIdList(const Loot& loot) {
    // With two fixed ids and one random colour the result has three ids. A colour that yields no
    // equipment is logged and left out, so the list can be shorter than the loot's own counts.
    // Each call draws again and may give other ids.
    std::vector<int> ids(loot.EquipIds.begin(), loot.EquipIds.end());
    for (int color : loot.EquipRandomColors) {
        if (RowPtr<Equip> drawn = EquipGenerator::RandomEquip(color)) ids.push_back(drawn->Id);
        else GAME_LOG_ERROR("Rewards: loot " + std::to_string(loot.Id) + ": no equipment of colour " +
                            std::to_string(color) + " to draw");
    }
    return ids;
}

// A kind other than these three changes nothing.
void Credit(PlayerVo& player, int kind, int amount) {
    if (kind == Rewards::Gold) player.AddGold(amount);
    if (kind == Rewards::Gem) player.AddGem(amount);
    if (kind == Rewards::Power) player.AddPower(amount);
}
}  // namespace

const RewardsTable& RewardsComps::Table() {
    static const RewardsTable table{
        RewardsTable::Bind("RewardItems", "RewardItems", &RewardsComps::RewardItems),
        RewardsTable::Bind("RewardGold", "RewardItems/RewardGold", &RewardsComps::RewardGold),
        RewardsTable::Bind("txtGold", "RewardItems/RewardGold/txtGold", &RewardsComps::txtGold),
        RewardsTable::Bind("RewardGem", "RewardItems/RewardGem", &RewardsComps::RewardGem),
        RewardsTable::Bind("txtGem", "RewardItems/RewardGem/txtGem", &RewardsComps::txtGem),
        RewardsTable::Bind("RewardPower", "RewardItems/RewardPower", &RewardsComps::RewardPower),
        RewardsTable::Bind("txtPower", "RewardItems/RewardPower/txtPower", &RewardsComps::txtPower),
    };
    return table;
}

const RewardItemTable& RewardItemComps::Table() {
    static const RewardItemTable table{
        RewardItemTable::Bind("Fx_Star", "Fx_Star", &RewardItemComps::Fx_Star),
        RewardItemTable::Bind("Icon", "Icon", &RewardItemComps::Icon),
        RewardItemTable::Bind("txtName", "txtName", &RewardItemComps::txtName),
    };
    return table;
}

// The reference is weak: the bar belongs to its scene, and once it is gone ConfigRewards falls
// back to homeEndPositions.
platform::Weak<platform::SceneObject>& Rewards::StatsUI() {
    return platform::RunValue<Rewards, platform::Weak<platform::SceneObject>>();
}

// Supplies the flight targets when no bar is set. It may stay empty; the end positions are then
// empty too and ClaimWallets credits without a flight.
std::function<Rewards::Positions()>& Rewards::homeEndPositions() {
    return platform::RunValue<struct HomeEndPositions, std::function<Positions()>>();
}

void Rewards::Awake() { rewardsComps.Init(gameObject()); }

void Rewards::Config(RowPtr<Loot> shown) {
    loot = shown;
    // The designs of random colours are drawn once, here: the cells show them and the claim grants them.
    equipIds.clear();
    // The old cells are cleared before the new drawing starts, since ConfigRewards takes them over
    // again from position 0.
    CleanupRewards();
    if (shown && shown->EquipValid >= 1) equipIds = EquipIdList(*shown);
    ConfigRewards(std::move(shown)).Forget();
}

// Cells are hidden and kept in the list for CellAt to reuse, not given back to the pool. Their
// listeners must go, because AddListener adds to those already there and a reused cell would also
// open the tip of its former item.
void Rewards::CleanupRewards() {
    for (auto* row : {rewardsComps.RewardGold, rewardsComps.RewardGem, rewardsComps.RewardPower})
        if (row) row->gameObject()->SetActive(false);
    for (auto& cell : rewardItemCompsList) {
        if (cell->txtName) cell->txtName->text.clear();
        if (cell->Icon) cell->Icon->sprite = nullptr;
        if (auto* button = cell->transform->GetComponent<platform::Button>()) button->onClick.RemoveAllListeners();
        cell->transform->SetActive(false);
    }
}

// Types and values are parallel lists, and the loop stops at the end of the shorter one. With
// three types and two values, only the first two are shown. Rows show the undoubled amounts.
void Rewards::ShowWalletRows(const Loot& shown) {
    if (shown.WalletValid <= 0) return;
    for (size_t i = 0; i < shown.WalletTypes.size() && i < shown.WalletValues.size(); ++i) {
        const int value = shown.WalletValues[i];
        switch (shown.WalletTypes[i]) {
            case Gold: ShowRow(rewardsComps.RewardGold, rewardsComps.txtGold, value); break;
            case Gem: ShowRow(rewardsComps.RewardGem, rewardsComps.txtGem, value); break;
            case Power: ShowRow(rewardsComps.RewardPower, rewardsComps.txtPower, value); break;
            default: break;
        }
    }
}

// The template is loaded on first use and kept, so later drawings go on without waiting for it.
platform::Task<void> Rewards::LoadCellTemplate() {
    if (!cellTemplate_) cellTemplate_ = co_await AssetManager::Instance().GetTemplate(RewardItemComps::kTemplatePath);
}

// Grows the list up to the position asked for and switches that cell on. With two cells held,
// asking for position 3 spawns two more. The template must be loaded and RewardItems bound before
// the call, which ConfigRewards sees to.
RewardItemComps& Rewards::CellAt(size_t position) {
    while (rewardItemCompsList.size() <= position) {
        auto cell = std::make_unique<RewardItemComps>();
        cell->Init(platform::ObjectPool::Spawn(cellTemplate_, rewardsComps.RewardItems->gameObject(), false));
        rewardItemCompsList.push_back(std::move(cell));
    }
    RewardItemComps& cell = *rewardItemCompsList[position];
    cell.transform->SetActive(true);
    return cell;
}

platform::Task<void> Rewards::ConfigRewards(RowPtr<Loot> shown) {
    // Each drawing takes a number so that it can tell when a newer one has started during an
    // await. If drawing 1 is waiting for the template and Config starts drawing 2, drawing 1 finds
    // 1 != 2 on resuming and leaves the cells alone.
    const int drawing = ++drawing_;
    // The order gold, gem, power here and in the icon list below must match the wallet kind
    // values, which ClaimWallets uses as indexes.
    flyEffectStartPositions = {WorldPosition(rewardsComps.RewardGold), WorldPosition(rewardsComps.RewardGem),
                               WorldPosition(rewardsComps.RewardPower)};
    if (auto* bar = StatsUI().Get()) {
        flyEffectEndPositions.clear();
        for (const char* icon : {"Stats_Gold/GoldIcon", "Stats_Gem/GemIcon", "Stats_Energe/PowerIcon"}) {
            platform::SceneObject* found = bar->Find(icon);
            flyEffectEndPositions.push_back(found ? found->Position() : platform::Vector3{});
        }
    } else {
        flyEffectEndPositions = homeEndPositions() ? homeEndPositions()() : Positions{};
    }
    if (!shown || !rewardsComps.RewardItems) co_return;
    ShowWalletRows(*shown);
    size_t equipCount = 0;
    if (shown->EquipValid >= 1) {
        // Config may replace equipIds while this coroutine waits, so it works on its own copy.
        const std::vector<int> ids = equipIds;
        co_await LoadCellTemplate();
        equipCount = ids.size();
        for (size_t i = 0; i < ids.size() && drawing == drawing_; ++i) {
            // An id below 1 is passed over but keeps its position, so the cells after it do not
            // move up.
            if (ids[i] < 1) continue;
            RowPtr<Equip> design = DesignTables().TbEquip().Get(ids[i]);
            RewardItemComps& cell = CellAt(i);
            ScreenText::FillFrame(cell.transform->GetComponent<platform::Image>(), design->Color);
            cell.transform->GetComponent<platform::Button>()->onClick.AddListener(
                [design] { UIManager::Instance().Show<EquipRawTips>({design}).Forget(); });
            ScreenText::SetQuality(cell.txtName, design->Name, design->Color);
            UIUtils::FillSpriteAsync(cell.Icon, EquipUtils::BuildEquipIconUrl(*design));
        }
    }
    if (shown->PropValid >= 1 && drawing == drawing_) {
        co_await LoadCellTemplate();
        for (size_t j = 0; j < shown->Props.size() && drawing == drawing_; ++j) {
            const auto& pair = *shown->Props[j];
            RowPtr<Prop> prop = DesignTables().TbProp().Get(pair.Type);
            // Props follow the equipment: with two equipment ids the first prop takes position 2.
            RewardItemComps& cell = CellAt(equipCount + j);
            ScreenText::FillFrame(cell.transform->GetComponent<platform::Image>(), prop->Color);
            // This stack only feeds the tip and shows the undoubled count; the claim stores its
            // props separately.
            PropVoPtr stack = Equips()->ConfigProp(prop, Original::System, -1, pair.Value);
            cell.transform->GetComponent<platform::Button>()->onClick.AddListener(
                [stack] { UIManager::Instance().Show<PropTips>({stack, nullptr, nullptr}).Forget(); });
            ScreenText::SetQuality(cell.txtName, prop->Name + "x" + std::to_string(pair.Value), prop->Color);
            UIUtils::FillSpriteAsync(cell.Icon, prop->Icon);
        }
    }
}

// Grants the loot last given to Config, with the ids drawn for it. When no loot is set it returns
// false and calls neither callback.
bool Rewards::Claim(int multiplier, Callback OnClaimSuccess, Callback OnClaimFail) {
    if (!loot) return false;
    return Claim(*loot, equipIds, flyEffectStartPositions, flyEffectEndPositions, std::move(OnClaimSuccess),
                 std::move(OnClaimFail), multiplier);
}

// Equipment needs a slot for each copy: two ids and one random colour at multiplier 2 ask for 6
// slots. Props ask for one slot per entry whatever the multiplier, since doubling only raises the
// stack's count. Entries already held in the bag are counted as well, so the test asks for at
// least what ClaimProps uses. A refusal also shows the toast.
bool Rewards::HasRoom(const Loot& loot, int multiplier) {
    auto equips = Equips();
    const int equipCount = static_cast<int>(loot.EquipIds.size() + loot.EquipRandomColors.size());
    const bool room = (loot.EquipValid <= 0 || equips->HasBagSpaceEnough(multiplier * equipCount)) &&
                      (loot.PropValid <= 0 || equips->HasPropBagSpaceEnough(static_cast<int>(loot.Props.size())));
    if (!room) Toast::Show(NoRoom);
    return room;
}

// For a loot claimed without a panel that has drawn it: the random colours are drawn here, so the
// ids are first settled at the claim.
bool Rewards::Claim(const Loot& loot, const std::optional<Positions>& flyEffectStartPositions,
                    const Positions& flyEffectEndPositions, Callback OnClaimSuccess, Callback OnClaimFail,
                    int multiplier) {
    const std::vector<int> ids = loot.EquipValid > 0 ? EquipIdList(loot) : std::vector<int>{};
    return Claim(loot, ids, flyEffectStartPositions, flyEffectEndPositions, std::move(OnClaimSuccess),
                 std::move(OnClaimFail), multiplier);
}

bool Rewards::Claim(const Loot& loot, const std::vector<int>& ids, const std::optional<Positions>& start,
                    const Positions& end, Callback OnClaimSuccess, Callback OnClaimFail, int multiplier) {
    // Both rooms are tested before anything is granted, so a refused claim leaves nothing behind.
    if (!HasRoom(loot, multiplier)) {
        if (OnClaimFail) OnClaimFail();
        return false;
    }
    if (loot.EquipValid > 0) ClaimEquips(ids, multiplier);
    if (loot.PropValid > 0) ClaimProps(loot, multiplier);
    // The callback runs before the wallets are paid, so it must not count on the new gold, gem or
    // power balance.
    if (OnClaimSuccess) OnClaimSuccess();
    ClaimWallets(loot, start, end, multiplier);
    AudioManager::Instance().PlayAudio("Coins");
    return true;
}

// Every copy gets its own bag order and its own seed, so a doubled claim gives two separate pieces
// of equipment, not a stack of two.
void Rewards::ClaimEquips(const std::vector<int>& ids, int multiplier) {
    auto equips = Equips();
    for (int id : ids) {
        if (id < 1) continue;
        RowPtr<Equip> design = DesignTables().TbEquip().Get(id);
        for (int k = 0; k < multiplier; ++k) {
            const int order = equips->AssignBagOrder();
            equips->LootProcess(equips->ConfigEquip(design, Original::System, order, EquipGenerator::Seed(id)), true,
                                order);
        }
    }
}

// A prop already in the bag only has its count raised; otherwise a new stack is stored under a
// fresh bag order. An entry of 5 at multiplier 2 adds 10 either way.
void Rewards::ClaimProps(const Loot& loot, int multiplier) {
    auto equips = Equips();
    for (const auto& pair : loot.Props) {
        RowPtr<Prop> prop = DesignTables().TbProp().Get(pair->Type);
        const int count = multiplier * pair->Value;
        if (PropVoPtr held = equips->GetPropVoInBag(prop->Id)) {
            held->count += count;
        } else {
            equips->LootProcess(equips->ConfigProp(prop, Original::System, -1, count), false,
                                equips->AssignPropBagOrder());
        }
    }
}

// Pays the wallet amounts and then schedules the save. The step runs for loots without a wallet
// too, because equipment and props granted before it need saving as well.
void Rewards::ClaimWallets(const Loot& loot, const std::optional<Positions>& start, const Positions& end,
                           int multiplier) {
    float lastFlight = 0;
    if (loot.WalletValid > 0) {
        for (size_t i = 0; i < loot.WalletTypes.size(); ++i) {
            if (i >= loot.WalletValues.size()) {
                GAME_LOG_ERROR("数据有问题，i: " + std::to_string(i) + " loot.WalletValues.Count: " +
                               std::to_string(loot.WalletValues.size()) + " loot: " + std::to_string(loot.Id));
                break;
            }
            const int amount = multiplier * loot.WalletValues[i];
            const int kind = loot.WalletTypes[i];
            // The kind is checked before it serves as an index into the position lists.
            if (amount <= 0 || kind < Gold || kind > Power) continue;
            // Without a start list, or with a list too short to hold this kind, there is nothing
            // to fly between, so the amount is credited at once.
            if (!start || start->size() <= static_cast<size_t>(kind) || end.size() <= static_cast<size_t>(kind)) {
                Credit(*PlayerManager::Instance().PlayerVo, kind, amount);
                continue;
            }
            lastFlight = FlyEffectManager::Instance().PlayFlyEffect(static_cast<FlyEffectType>(kind), (*start)[kind],
                                                                    end[kind], 5, false, "");
            // The credit waits for the delay returned by the flight. The timer captures plain
            // values and looks the player up again when it fires, so it works even if the panel
            // has closed by then.
            TimerManager::Instance().Once(lastFlight, [kind, amount] {
                if (auto& player = PlayerManager::Instance().PlayerVo) Credit(*player, kind, amount);
            });
        }
    }
    // The save uses the delay of the last flight started, or 0 when nothing flew.
    TimerManager::Instance().Once(lastFlight, [] { PlayerManager::Instance().SavePlayerVo(true); });
}

}  // namespace game
