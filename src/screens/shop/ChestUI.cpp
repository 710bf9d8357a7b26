/*
 * Fills a popup with a cell per opened piece, tints the level-up effect by the best piece and
 * passes a shop refresh on when it closes. LoadResources fetches the cell template and Init binds
 * the elements; both must be done before SetData stores the arguments and has ConfigCells draw
 * them. Cells stay in chestCellCompsList and are reused by later showings, so OnHide switches them
 * off and strips their tap listeners. The backdrop, or a tap on a lone piece, closes the screen
 * and, if it was opened by buying, reaches the shop through ShopController.
 */
#include "screens/shop/ChestUI.h"

#include "framework/assets/AssetManager.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/ContentSizeFitter.h"
#include "progression/Controllers.h"
#include "progression/equip/EquipUtils.h"
#include "progression/ports/EconomyScreens.h"
#include "progression/shop/ShopController.h"
#include "screens/equipment/EquipFloatUI.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using ChestUITable = BindingTable<ChestUIComps>;
using ChestCellTable = BindingTable<ChestCellComps>;

// A chest cell is tapped for its tip: its root carries the frame image and a button.
std::vector<ElementBinding> ChestCellMissing(const platform::SceneObject& root) {
    // The binding table covers the Icon child, so the two root components are checked by hand; an
    // empty path stands for the root itself.
    auto missing = ChestCellComps::Missing(root);
    if (!root.GetComponent<platform::Image>()) missing.push_back({"ChestCell", "", "Image"});
    if (!root.GetComponent<platform::Button>()) missing.push_back({"ChestCell", "", "Button"});
    return missing;
}

GAME_CATALOG_TEMPLATE(ChestUI::componentUI.path(), &ChestUIComps::Missing);
GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/ChestCell", &ChestCellMissing);

void SetStartColor(platform::ParticleSystem* effect, const game::Color& color) {
    if (effect) effect->main.startColor = {color.r, color.g, color.b, color.a};
}
}  // namespace

const ChestUITable& ChestUIComps::Table() {
    using C = ChestUIComps;
    // Built once, at the first call; the paths are relative to the transform that Init is given.
    static const ChestUITable table{
        ChestUITable::Bind("Dimed", "Dimed", &C::Dimed),
        ChestUITable::Bind("Fx_LevelUp", "Popup/Fx_LevelUp", &C::Fx_LevelUp),
        ChestUITable::Bind("Fx_LevelUp1", "Popup/Fx_LevelUp/Fx_LevelUp1", &C::Fx_LevelUp1),
        ChestUITable::Bind("Fx_Circle_Blur", "Popup/Fx_LevelUp/Fx_Circle_Blur", &C::Fx_Circle_Blur),
        ChestUITable::Bind("Content", "Popup/Content", &C::Content),
        ChestUITable::Bind("Text_Title", "Popup/Text_Title", &C::Text_Title),
        ChestUITable::Bind("Text_Tips", "Popup/Text_Tips", &C::Text_Tips),
    };
    return table;
}

const ChestCellTable& ChestCellComps::Table() {
    static const ChestCellTable table{ChestCellTable::Bind("Icon", "Icon", &ChestCellComps::Icon)};
    return table;
}

platform::Task<void> ChestUI::LoadResources() {
    cellTemplate = co_await AssetManager::Instance().GetTemplate(ChestCellComps::kTemplatePath);
}

void ChestUI::Init() {
    comps = std::make_unique<ChestUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    fx = comps->Fx_LevelUp;
    if (comps->Dimed) comps->Dimed->onClick.AddListener([this] { CloseAndRefresh(); });
    // Keeps the effect still until ConfigCells has set its colours and plays it.
    if (fx) fx->Stop();
}

void ChestUI::SetData(const Args& args) {
    _equipVos = args.items;
    isRefresh = args.refresh;
    // Otherwise the two fields keep their former values, which does no harm because
    // RefreshShopChests runs only when isRefresh is set.
    if (isRefresh) {
        _chestType = args.chestType;
        _specialIndex = args.specialIndex;
    }
    ConfigCells();
}

// An empty list shows no cell and no effect; the backdrop still closes the screen.
void ChestUI::ConfigCells() {
    if (_equipVos.empty() || !_equipVos.front() || !comps->Content) {
        GAME_LOG_ERROR("ChestUI: no items to show");
        return;
    }
    EquipVoPtr best = _equipVos.front();
    for (size_t i = 0; i < _equipVos.size(); ++i) {
        const EquipVoPtr& item = _equipVos[i];
        if (!item || !item->configData) continue;
        // The strict comparison keeps the first of equals: colours 1, 3, 3 make the second piece
        // the best.
        if (item->Color() > best->Color()) best = item;
        // Spawns only what earlier showings did not leave behind: after a showing of one piece, a
        // showing of ten adds nine cells.
        if (i >= chestCellCompsList.size()) {
            platform::SceneObject* object = platform::ObjectPool::Spawn(cellTemplate, comps->Content->gameObject(), false);
            if (!object) break;
            auto cell = std::make_unique<ChestCellComps>();
            cell->Init(object);
            chestCellCompsList.push_back(std::move(cell));
        }
        ChestCellComps& cell = *chestCellCompsList[i];
        cell.transform->SetActive(true);
        UIUtils::FillSpriteAsync(cell.Icon, EquipUtils::BuildEquipIconUrl(*item->configData));
        UIUtils::FillSpriteAsync(cell.transform->GetComponent<platform::Image>(),
                                 EquipUtils::BuildEquipColorUrl(item->Color()));
        // The listener holds the index, not the piece, and OnCellClick looks it up in the current
        // list. OnHide has to remove it, or a reused cell would answer one tap several times.
        if (auto* button = cell.transform->GetComponent<platform::Button>())
            button->onClick.AddListener([this, i] { OnCellClick(i); });
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*comps->Content);
    // The colours are set before Play so that the first particles already carry them.
    const game::Color color = EquipUtils::Color(best->Color());
    SetStartColor(comps->Fx_LevelUp1, color);
    SetStartColor(comps->Fx_Circle_Blur, color);
    if (fx) fx->Play();
}

void ChestUI::OnCellClick(size_t index) {
    if (index >= _equipVos.size()) return;
    EquipVoPtr item = _equipVos[index];
    // A lone piece leaves nothing else to look at, so the tap also closes this screen; with
    // several, it stays open beneath the details for further taps.
    if (_equipVos.size() == 1) {
        if (fx) fx->Stop();
        CloseSelf();
        if (isRefresh) RefreshShopChests();
    }
    UIManager::Instance().Show<EquipFloatUI>({item}).Forget();
}

void ChestUI::CloseAndRefresh() {
    if (fx) fx->Stop();
    CloseSelf();
    if (isRefresh) RefreshShopChests();
}

// A free chest was renewed when it was bought, so its cell is only redrawn; a gold or gem
// purchase re-rolls the current page.
void ChestUI::RefreshShopChests() const {
    auto shop = GetController<ShopController>();
    if (!shop) return;
    if (_chestType == ChestType::Free) {
        if (shop->_shopUI) shop->_shopUI->RefreshSpecialChest(shop->_specialChests);
    } else {
        shop->RefreshCurrentChests();
    }
}

void ChestUI::OnHide() {
    if (fx) fx->Stop();
    for (auto& cell : chestCellCompsList) {
        // Pairs with the AddListener in ConfigCells, which runs anew at each showing.
        if (auto* button = cell->transform->GetComponent<platform::Button>()) button->onClick.RemoveAllListeners();
        cell->transform->SetActive(false);
    }
}

}  // namespace game
