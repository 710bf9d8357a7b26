/*
 * Runs the chest shop: pages of gold and gem chests that are rolled at each showing, a row of free
 * chests, ad-rewarded buttons and ten-chest purchases. Init binds the elements and collects the
 * pages already in the screen; SetData adds the remaining ones, rolls their chests and returns to
 * the first page. Buying and the free chests' state belong to ShopController, which is held weakly
 * and locked at each use. Paid records circulate between recordPool and the cells, so each cell is
 * wired to the pool before its first roll. _currentPage and _totalPage drive both the arrows and
 * the sliding.
 */
#include "screens/shop/ShopUI.h"

#include <cstdlib>

#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/DragHandle.h"
#include "platform/ui/ScrollRect.h"
#include "progression/Controllers.h"
#include "progression/abyss/AbyssController.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipGenerator.h"
#include "progression/equip/EquipUtils.h"
#include "progression/manager/PlayerManager.h"
#include "progression/shop/ShopController.h"
#include "screens/shop/ChestUI.h"
#include "screens/shop/ShopCell.h"
#include "screens/shop/ShopPage.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/MainController.h"
#include "framework/core/Injector.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using ShopUITable = BindingTable<ShopUIComps>;

// These prefixes serve the template checks below; the screen itself finds its cells by component.
constexpr const char* kSpecialCells = "Popup/SpecialUI/Cells/";
constexpr const char* kPageCells = "Popup/RandomUI/PageMask/Pages/Page/";
constexpr float kPageSeconds = 0.5f;

// The cells nested at `prefix` + name, each with every element of a shop cell.
void AddNestedCells(const platform::SceneObject& root, const std::string& prefix,
                    std::initializer_list<const char*> names, std::vector<ElementBinding>& missing) {
    for (const char* name : names) {
        const std::string path = prefix + name;
        const platform::SceneObject* cell = root.Find(path);
        // A cell that is not there is reported once, without a further entry for each of its
        // elements.
        if (!cell) {
            missing.push_back({name, path, "ShopCell"});
            continue;
        }
        for (ElementBinding lost : ShopCellComps::MissingCell(*cell)) {
            // Turns a path inside the cell into one from the checked root: "Icon" under
            // "Cells/ShopCell0" becomes "Cells/ShopCell0/Icon". An empty path means the cell's own
            // root and adds no slash.
            lost.path = path + (lost.path.empty() ? "" : "/" + lost.path);
            missing.push_back(std::move(lost));
        }
    }
}

std::vector<ElementBinding> ShopUIMissing(const platform::SceneObject& root) {
    auto missing = ShopUIComps::Missing(root);
    AddNestedCells(root, kSpecialCells, {"ShopCell0", "ShopCell1", "ShopCell2"}, missing);
    AddNestedCells(root, kPageCells, {"ShopCell01", "ShopCell11", "ShopCell21", "ShopCell3", "ShopCell4", "ShopCell5"},
                   missing);
    // Init reads the constraint from Pages and the scroll component from its parent, neither of
    // which the binding table covers.
    const platform::SceneObject* pages = root.Find(ShopUIComps::Table().Path("Pages"));
    if (pages && !pages->GetComponent<platform::PositionConstraint>())
        missing.push_back({"Pages", ShopUIComps::Table().Path("Pages"), "PositionConstraint"});
    if (pages && (!pages->Parent() || !pages->Parent()->GetComponent<platform::ScrollRect>()))
        missing.push_back({"PageMask", "Popup/RandomUI/PageMask", "ScrollRect"});
    return missing;
}

// The page template: its page component and six cells.
std::vector<ElementBinding> PageMissing(const platform::SceneObject& root) {
    std::vector<ElementBinding> missing;
    if (!root.GetComponent<ShopPage>()) missing.push_back({"Page", "", "ShopPage"});
    // The paths start at the page itself here, hence the empty prefix; the names match those of
    // the page nested in the screen.
    AddNestedCells(root, "", {"ShopCell01", "ShopCell11", "ShopCell21", "ShopCell3", "ShopCell4", "ShopCell5"},
                   missing);
    return missing;
}

GAME_CATALOG_TEMPLATE(ShopUI::componentUI.path(), &ShopUIMissing);
GAME_CATALOG_TEMPLATE(ShopUI::PagePath, &PageMissing);

void SetShown(const platform::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

void OnClick(platform::Button* button, const char* sound, std::function<void()> action) {
    if (!button) return;
    // The sound may be null, as for the page arrows, and the click is then silent. The action is
    // moved into the listener, which outlives this call.
    button->onClick.AddListener([button, sound, action = std::move(action)] {
        UIUtils::ButtonDelayTakeEffect(button);
        if (sound) AudioManager::Instance().PlayAudio(sound);
        action();
    });
}
}  // namespace

const ShopUITable& ShopUIComps::Table() {
    using C = ShopUIComps;
    static const ShopUITable table{
        ShopUITable::Bind("Dimed", "Dimed", &C::Dimed),
        ShopUITable::Bind("SpecialChest", "Popup/SpecialUI/SpecialChest", &C::SpecialChest),
        ShopUITable::Bind("Cells", "Popup/SpecialUI/Cells", &C::Cells),
        ShopUITable::Bind("btnSpeedUp", "Popup/SpecialUI/btnSpeedUp", &C::btnSpeedUp),
        ShopUITable::Bind("Text_SpeedUp", "Popup/SpecialUI/btnSpeedUp/Text_SpeedUp", &C::Text_SpeedUp),
        ShopUITable::Bind("Pages", "Popup/RandomUI/PageMask/Pages", &C::Pages),
        ShopUITable::Bind("PageNext", "Popup/RandomUI/PageNext", &C::PageNext),
        ShopUITable::Bind("PagePrev", "Popup/RandomUI/PagePrev", &C::PagePrev),
        ShopUITable::Bind("RandomChest", "Popup/RandomUI/RandomChest", &C::RandomChest),
        ShopUITable::Bind("btnRefresh", "Popup/RandomUI/btnRefresh", &C::btnRefresh),
        ShopUITable::Bind("btnGold10", "Popup/RandomUI/btnGold10", &C::btnGold10),
        ShopUITable::Bind("btnGem10", "Popup/RandomUI/btnGem10", &C::btnGem10),
        ShopUITable::Bind("Button_LegendShop", "Popup/RandomUI/Button_LegendShop", &C::Button_LegendShop),
        ShopUITable::Bind("Text_Shop", "Popup/RandomUI/Button_LegendShop/Text_Shop", &C::Text_Shop),
    };
    return table;
}

platform::Task<void> ShopUI::LoadResources() {
    // AddPage spawns from this template during SetData, so it has to be there before the first
    // showing.
    pageTemplate = co_await AssetManager::Instance().GetTemplate(PagePath);
    // ChestUI is the screen that opens after a purchase, so it is prepared along with the shop.
    co_await UIManager::Instance().WarmUp<ChestUI>(false);
}

void ShopUI::Init() {
    comps = std::make_unique<ShopUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    equipController = GetController<EquipController>();
    shopController = GetController<ShopController>();
    OnClick(comps->PagePrev, nullptr, [this] { TurnPage(-1); });
    OnClick(comps->PageNext, nullptr, [this] { TurnPage(1); });
    OnClick(comps->btnRefresh, "Click", [this] {
        // The new chests are rolled in the callback handed to the ad call, not on the tap itself.
        SdkAgent::Instance().ShowExpressRewardAd("ADRefreshShop", [this] {
            RefreshCurrentChests();
            AnalyticsAgent::Event("ADRefreshShop");
        });
    });
    OnClick(comps->btnSpeedUp, "Click", [this] {
        SdkAgent::Instance().ShowExpressRewardAd("ADSpeedUpRefreshShop", [this] {
            if (auto shop = shopController.lock()) shop->SpeedUpSpecialChestCD();
            AnalyticsAgent::Event("ADSpeedUpRefreshShop");
        });
    });
    OnClick(comps->btnGold10, "Click", [this] { FetchGold10(); });
    OnClick(comps->btnGem10, "Click", [this] { FetchGem10(); });
    OnClick(comps->Button_LegendShop, "Click", [] { GetController<AbyssController>()->ShowLegendShopUI(); });
    if (comps->Pages) {
        constraint_ = comps->Pages->gameObject()->GetComponent<platform::PositionConstraint>();
        // The scroll component sits on the parent of Pages, the mask, while the position
        // constraint sits on Pages itself.
        platform::SceneObject* mask = comps->Pages->gameObject()->Parent();
        snap_ = mask ? mask->GetComponent<platform::ScrollRect>() : nullptr;
        if (snap_)
            snap_->onSnapped.AddListener([this](platform::Vector2Int page) {
                // Drops the sign of the snapped page, so -2 and 2 both mean page 2. This keeps the
                // arrows right after a drag, which does not pass through TurnPage.
                _currentPage = std::abs(page.x);
                RefreshPrevNext();
            });
        // Pages nested in the screen are taken over first and count towards the total, so SetData
        // spawns only those after them.
        for (ShopPage* page : comps->Pages->gameObject()->GetComponentsInChildren<ShopPage>(true)) {
            page->Collect();
            WireCells(page->goldShopCells);
            WireCells(page->gemShopCells);
            pages.push_back(page);
        }
    }
    if (comps->Cells) specialShopCells = comps->Cells->gameObject()->GetComponentsInChildren<ShopCell>(true);
    // The limit follows the pages present so far; SetData raises it to PageCount.
    UpdateTotalPage(static_cast<int>(pages.size()));
    _currentPage = _totalPage - 1;
    RefreshPrevNext();
}

void ShopUI::WireCells(const std::vector<ShopCell*>& cells) {
    // Recyle gives a gold or gem record back through this pointer; without it the record would be
    // dropped instead of reused.
    for (ShopCell* cell : cells) cell->recordPool = &recordPool;
}

// Every showing rolls new gold and gem chests.
void ShopUI::SetData() {
    // Starts at the number of pages already there: with one nested page the first showing adds
    // from index 1, and later showings add none because _totalPage is then PageCount.
    for (int page = _totalPage; page < PageCount; ++page) AddPage(page);
    for (ShopPage* page : pages) {
        RefreshChests(*page, ChestType::Gold);
        RefreshChests(*page, ChestType::Gem);
    }
    // The total must be set before RefreshPrevNext, which compares the current page with it to
    // decide on the next arrow.
    UpdateTotalPage(PageCount);
    _currentPage = 0;
    RefreshPrevNext();
    // Jumps without a slide, as the screen may have been left on another page.
    Move2Page(0, true);
}

void ShopUI::OnHide() {
    // Purchases and cool-downs made while the shop was open are handed to the controller's Save
    // when it closes.
    if (auto shop = shopController.lock()) shop->Save();
}

void ShopUI::RefreshChests(ShopPage& page, ChestType type) {
    auto shop = shopController.lock();
    if (!shop) return;
    const bool gold = type == ChestType::Gold;
    const int phase = PlayerManager::Instance().Phase();
    for (ShopCell* cell : gold ? page.goldShopCells : page.gemShopCells) {
        // Returns the cell's old record before a new one is requested, so the pool can hand it out
        // again.
        cell->Recyle();
        const int color = gold ? shop->RefreshGoldChestColor() : shop->RefreshGemChestColor();
        std::shared_ptr<ShopCellVo> record = recordPool.Request();
        // The pool may have nothing to give; a fresh record then takes its place and joins the
        // pool when the cell is recycled.
        if (!record) record = std::make_shared<ShopCellVo>();
        // A reused record still holds its former chest, so the piece, id, type and cost are all
        // written anew before the cell draws it.
        record->equipData = EquipGenerator::RandomEquip(color);
        record->id = record->equipData ? record->equipData->Id : 0;
        record->chestType = type;
        // The price depends on both the rolled colour and the player's phase, so it is worked out
        // at each roll.
        record->cost = gold ? EquipUtils::GoldChestCost(color, phase) : EquipUtils::GemChestCost(color, phase);
        cell->RefreshCell(record).Forget();
    }
}

void ShopUI::RefreshCurrentChests() {
    // Tested against the pages actually collected, so an index without a page rolls nothing.
    if (_currentPage < 0 || _currentPage >= static_cast<int>(pages.size())) return;
    RefreshChests(*pages[_currentPage], ChestType::Gold);
    RefreshChests(*pages[_currentPage], ChestType::Gem);
}

void ShopUI::RefreshSpecialChest(const std::vector<std::shared_ptr<ShopCellVo>>& specialChests) {
    // Keeps the shared records, not copies, so the cells count down in the same objects the caller
    // holds.
    _specialChests = specialChests;
    RefreshSpecialChests();
}

void ShopUI::RefreshSpecialChests() {
    for (size_t i = 0; i < specialShopCells.size(); ++i) {
        ShopCell* cell = specialShopCells[i];
        // Stops the old count-down first. RefreshCell starts a timer only for a record with time
        // left, so a cell that is now ready or has no record would otherwise keep the former one.
        cell->Recyle();
        // With three cells and two records, the third cell gets null and can no longer be bought
        // from.
        cell->RefreshCell(i < _specialChests.size() ? _specialChests[i] : nullptr).Forget();
        // The cell passes this index on to ChestUI when its chest is bought.
        cell->SpecialIndex = static_cast<int>(i);
    }
}

void ShopUI::UpdateStatsUI() {
    // Does nothing when no injector is installed or it has no MainController.
    if (auto* injector = Port<Injector>::Installed())
        if (auto hall = injector->GetInstance<MainController>()) hall->UpdateStatsUI();
}

// The controller stops at a full bag or a short wallet and keeps what was bought before.
void ShopUI::FetchTen(ChestType type) {
    auto shop = shopController.lock();
    if (!shop) return;
    EquipList bought = shop->BuyTenChests(type);
    // An empty list means not even the first chest could be bought, so neither the wallet display
    // nor a chest screen is needed.
    if (bought.empty()) return;
    UpdateStatsUI();
    // Passes refresh as true so that closing the chest screen re-rolls the current page; -1 stands
    // for no free chest.
    UIManager::Instance().Show<ChestUI>({bought, true, type, -1}).Forget();
}

// Paging ---------------------------------------------------------------------------------------

void ShopUI::AddPage(int page) {
    if (!comps->Pages) return;
    platform::SceneObject* object = platform::ObjectPool::Spawn(pageTemplate, comps->Pages->gameObject(), false);
    auto* shopPage = object ? object->GetComponent<ShopPage>() : nullptr;
    if (!shopPage) return;
    if (auto* rect = object->GetComponent<platform::RectTransform>()) {
        // Each page spans one full width of Pages, side by side: page 2 is anchored from 2 to 3,
        // two widths to the right of page 0.
        rect->anchorMin = {static_cast<float>(page), 0};
        rect->anchorMax = {static_cast<float>(page + 1), 1};
    }
    // Collect needs the spawned children, and the wiring needs the lists that Collect fills.
    shopPage->Collect();
    WireCells(shopPage->goldShopCells);
    WireCells(shopPage->gemShopCells);
    pages.push_back(shopPage);
}

void ShopUI::UpdateTotalPage(int count) {
    _totalPage = count;
    // Moving to a later page shifts Pages to the left, so the lower limit is negative: four pages
    // give -3, one page gives 0.
    if (constraint_) constraint_->minMultiple.x = static_cast<float>(1 - count);
}

void ShopUI::Move2Page(int page, bool snap) {
    if (!comps->Pages) return;
    // With a width of 600, page 2 lies at -1200. The width is read at each move, so a changed
    // layout is taken into account.
    const float x = -comps->Pages->Rect().Width() * static_cast<float>(page);
    if (snap)
        comps->Pages->anchoredPosition.x = x;
    else
        platform::Tweens::AnchorPosX(comps->Pages, x, kPageSeconds);
}

void ShopUI::RefreshPrevNext() {
    // On the first page the back arrow is hidden and on the last the next arrow; with a single
    // page both are.
    SetShown(comps->PagePrev, _currentPage > 0);
    SetShown(comps->PageNext, _currentPage + 1 < _totalPage);
}

void ShopUI::TurnPage(int step) {
    _currentPage += step;
    // The arrows are updated at once, not after the slide, because hiding them at either end is
    // what keeps the step within the pages.
    RefreshPrevNext();
    Move2Page(_currentPage, false);
}

}  // namespace game
