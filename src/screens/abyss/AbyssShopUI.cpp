/*
 * Runs the rune pick between waves: it shows the offered runes as cards and the owned ones as two
 * rows of cells, then starts the next combat. SetData opens a round, a card tap moves the focus,
 * and a pick goes through the tower controller, a fly effect and a short delay to StartCombat. The
 * accepted flag blocks further input once the round is decided, while the opening number lets late
 * callbacks recognise that their round is over. Cards and cells are built on demand and reused by
 * later rounds.
 */
#include "screens/abyss/AbyssShopUI.h"

#include <algorithm>
#include <string>

#include "battle/flow/CombatController.h"
#include "config/Consts.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiPoints.h"
#include "progression/Controllers.h"
#include "progression/abyss/AbyssController.h"
#include "screens/abyss/RuneFacts.h"
#include "screens/abyss/Drawing.h"
#include "screens/common/NestedBindings.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/effects/FlyEffectManager.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using abyssui::ObjectOf;
using abyssui::TemplateKey;
using abyssui::Write;
using RunesTable = BindingTable<RunesComps>;
using CellTable = BindingTable<RuneCellComps>;
using ShopTable = BindingTable<AbyssShopUIComps>;

std::vector<ElementBinding> AbyssShopMissing(const platform::SceneObject& root) {
    auto missing = AbyssShopUIComps::Missing(root);
    // Both rows share one binding type, so each is checked under its own root and reported along
    // with the screen's own missing elements.
    AddNestedMissing<AbyssShopUIComps, RunesComps>(missing, root, "SkillRunes");
    AddNestedMissing<AbyssShopUIComps, RunesComps>(missing, root, "PassiveRunes");
    return missing;
}

// The cell's root is its tap target.
std::vector<ElementBinding> RuneCellMissing(const platform::SceneObject& root) {
    auto missing = RuneCellComps::Missing(root);
    AddRootMissing<platform::Button>(missing, root, "RuneCell");
    return missing;
}

GAME_CATALOG_TEMPLATE(AbyssShopUI::componentUI.path(), &AbyssShopMissing);
GAME_CATALOG_TEMPLATE(TemplateKey(ResConsts::RuneCellUrl), &RuneCellMissing);

platform::Button* RootButton(platform::SceneObject* root) {
    return root ? root->GetComponent<platform::Button>() : nullptr;
}

platform::Vector3 WorldOf(const platform::Image* image) {
    const auto* rect = image ? image->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    // A missing image or rectangle gives the zero position, so a fly effect can still be asked
    // for.
    return rect ? platform::UiPoints::WorldPosition(*rect) : platform::Vector3{};
}

// Skill and passive runes take their ids from different objects, so an id is only meaningful among
// runes of the same kind. A rune without its data object gives 0.
int RuneId(const RuneVo& rune) {
    if (rune.IsSkillRune()) return rune.skillVo ? rune.skillVo->Id : 0;
    return rune.passiveVo ? rune.passiveVo->Id : 0;
}

std::shared_ptr<AbyssController> Tower() { return GetController<AbyssController>(); }
}  // namespace

const RunesTable& RunesComps::Table() {
    static const RunesTable table{
        RunesTable::Bind("Frame", "Frame", &RunesComps::Frame),
        RunesTable::Bind("Text_Type", "Type/Text_Type", &RunesComps::Text_Type),
        RunesTable::Bind("Content", "Content", &RunesComps::Content),
    };
    return table;
}

const CellTable& RuneCellComps::Table() {
    using C = RuneCellComps;
    static const CellTable table{
        CellTable::Bind("Active", "Active", &C::Active),
        CellTable::Bind("Icon", "Active/Icon", &C::Icon),
        CellTable::Bind("Focus", "Active/Focus", &C::Focus),
        CellTable::BindAll("Stars", "Active/Stars", &C::Stars),
        CellTable::BindNode("Star_Activie0", "Active/Stars/Star_Activie0", &C::Star_Activie0),
        CellTable::BindNode("Star_Activie1", "Active/Stars/Star_Activie1", &C::Star_Activie1),
        CellTable::BindNode("Star_Activie2", "Active/Stars/Star_Activie2", &C::Star_Activie2),
        CellTable::BindNode("Star_Activie3", "Active/Stars/Star_Activie3", &C::Star_Activie3),
        CellTable::BindNode("Star_Activie4", "Active/Stars/Star_Activie4", &C::Star_Activie4),
        CellTable::Bind("Text_Lv", "Active/Text_Lv", &C::Text_Lv),
        CellTable::Bind("Text_Name", "Active/Text_Name", &C::Text_Name),
        CellTable::Bind("Type", "Active/Type", &C::Type),
        CellTable::Bind("TypeIcon", "Active/Type/TypeIcon", &C::TypeIcon),
    };
    return table;
}

void RuneCellComps::Init(platform::SceneObject* root) {
    // Binding comes first, because it fills the star list that the next step works on.
    Comps<RuneCellComps>::Init(root);
    ShownStarsOnly(Stars);
}

platform::Button* RuneCellComps::Button() const { return RootButton(transform); }

const ShopTable& AbyssShopUIComps::Table() {
    using C = AbyssShopUIComps;
    static const ShopTable table{
        ShopTable::Bind("Content", "TapMenu/Content", &C::Content),
        ShopTable::Bind("BtnSelect", "TapMenu/BtnSelect", &C::BtnSelect),
        ShopTable::Bind("Text_Select", "TapMenu/BtnSelect/Text_Select", &C::Text_Select),
        ShopTable::Bind("BtnRefresh", "TapMenu/BtnRefresh", &C::BtnRefresh),
        ShopTable::Bind("BtnEnter", "TapMenu/BtnEnter", &C::BtnEnter),
        ShopTable::Bind("Text_Enter", "TapMenu/BtnEnter/Text_Enter", &C::Text_Enter),
        ShopTable::Bind("SkillRunes", "SkillRunes", &C::SkillRunesRoot),
        ShopTable::Bind("PassiveRunes", "PassiveRunes", &C::PassiveRunesRoot),
    };
    return table;
}

void AbyssShopUIComps::Init(platform::SceneObject* root) {
    Comps<AbyssShopUIComps>::Init(root);
    // The rows can only be bound after the base call has found their root elements.
    SkillRunes.Init(ObjectOf(SkillRunesRoot));
    PassiveRunes.Init(ObjectOf(PassiveRunesRoot));
}

// Lifecycle -------------------------------------------------------------------------------------

platform::Task<void> AbyssShopUI::LoadResources() {
    cardTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::RuneDetailCellUrl);
    cellTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::RuneCellUrl);
}

void AbyssShopUI::Init() {
    comps = std::make_unique<AbyssShopUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    // These three listeners are added once for the life of the screen, unlike those on cards and
    // cells, which are removed and added again as the content changes.
    if (comps->BtnRefresh) comps->BtnRefresh->onClick.AddListener([this] { OnRefresh(); });
    if (comps->BtnSelect)
        comps->BtnSelect->onClick.AddListener([this] {
            if (accepted) return;
            UIUtils::ButtonDelayTakeEffect(comps->BtnSelect);
            AudioManager::Instance().PlayAudio("Click");
            ProcessSelectRune();
        });
    if (comps->BtnEnter)
        comps->BtnEnter->onClick.AddListener([this] {
            if (accepted) return;
            // Set before combat starts, so a second tap cannot start it twice. Entering this way
            // leaves the offered runes unpicked.
            accepted = true;
            StartCombat();
        });
}

void AbyssShopUI::SetData(const Args& args) {
    willSelectRuneVos = args.offers;
    // An empty record stands in for a missing one, so the code below can read the owned lists
    // without a null check.
    record = args.record ? args.record : std::make_shared<AbyssVo>();
    accepted = false;
    // A new number makes the delayed calls and ad answers of an earlier opening drop out when they
    // compare it with the one they captured.
    ++opening_;
    ConfigRuneDetailCells();
    RefreshRuneCells();
}

void AbyssShopUI::RefreshRuneCells() {
    ConfigRuneCells(comps->SkillRunes, skillRuneCellCompsList, record->SkillRuneVos, true);
    ConfigRuneCells(comps->PassiveRunes, passiveRuneCellCompsList, record->PassiveRuneVos, false);
}

// Offers ----------------------------------------------------------------------------------------

RuneDetailCellComps& AbyssShopUI::CardAt(size_t index) {
    // Builds just the cards still lacking: index 2 with one card present adds two. Each card sits
    // behind its own pointer, so the addresses held by listeners and by the focus stay valid when
    // the list grows.
    while (runeDetailCellCompsList.size() <= index) {
        auto card = std::make_unique<RuneDetailCellComps>();
        card->Init(platform::ObjectPool::Spawn(cardTemplate_, ObjectOf(comps->Content), false));
        runeDetailCellCompsList.push_back(std::move(card));
    }
    RuneDetailCellComps& card = *runeDetailCellCompsList[index];
    card.transform->SetActive(true);
    return card;
}

void AbyssShopUI::CleanupRuneDetailCells() {
    for (auto& card : runeDetailCellCompsList) {
        // Without this, a reused card would still answer taps for the rune it showed before.
        if (platform::Button* button = card->Button()) button->onClick.RemoveAllListeners();
        card->transform->SetActive(false);
    }
}

// An opening without offers focuses nothing, so the select button then does nothing.
void AbyssShopUI::ConfigRuneDetailCells() {
    CleanupRuneDetailCells();
    // Focus is cleared before the early return, so a card or rune from the previous offers cannot
    // be picked when no new cards can be shown.
    currentRuneDetailCellComps = nullptr;
    currentRuneVo.reset();
    if (!cardTemplate_ || !comps->Content) return;
    for (size_t i = 0; i < willSelectRuneVos.size(); ++i) {
        // The listener holds its own share of the rune, which therefore outlives a replacement of
        // the offer list.
        const std::shared_ptr<RuneVo> rune = willSelectRuneVos[i];
        RuneDetailCellComps* card = &CardAt(i);
        ActiveUtils::SetActive(ObjectOf(card->Frame_Focus), false);
        RuneDetailUI::FillRuneDetailCell(*card, *rune);
        if (platform::Button* button = card->Button())
            button->onClick.AddListener([this, card, rune] { OnCardClick(card, rune); });
    }
    if (!willSelectRuneVos.empty()) FocusRuneDetailCellComps(runeDetailCellCompsList.front().get(), willSelectRuneVos.front());
}

void AbyssShopUI::OnCardClick(RuneDetailCellComps* card, const std::shared_ptr<RuneVo>& rune) {
    if (accepted) return;
    AudioManager::Instance().PlayAudio("Click");
    // The first tap on a card only focuses it; a tap on the card already in focus picks its rune,
    // as the select button does.
    if (card == currentRuneDetailCellComps) ProcessSelectRune();
    FocusRuneDetailCellComps(card, rune);
}

void AbyssShopUI::FocusRuneDetailCellComps(RuneDetailCellComps* card, const std::shared_ptr<RuneVo>& rune) {
    // The old frame goes off before the new one goes on, so focusing the same card again leaves
    // its frame lit.
    if (currentRuneDetailCellComps) ActiveUtils::SetActive(ObjectOf(currentRuneDetailCellComps->Frame_Focus), false);
    currentRuneDetailCellComps = card;
    currentRuneVo = rune;
    ActiveUtils::SetActive(ObjectOf(card->Frame_Focus), true);
    const auto abyss = Tower();
    // Ownership is asked of the tower by the data object that fits the rune's kind. An owned rune
    // is labelled as an upgrade, another as a choice.
    const bool owned = rune->IsSkillRune() ? rune->skillVo && abyss->GetOwnRuneVo(*rune->skillVo)
                                           : rune->passiveVo && abyss->GetOwnRuneVo(*rune->passiveVo);
    Write(comps->Text_Select, owned ? "升级" : "选择");
}

void AbyssShopUI::ProcessSelectRune() {
    if (!currentRuneVo || accepted) return;
    const std::shared_ptr<RuneVo> rune = currentRuneVo;
    const bool skill = rune->IsSkillRune();
    // A refusal returns before the pick is marked as accepted, so the player can remove a rune or
    // choose another card and try again.
    if (!Tower()->SelectRune(rune)) {
        Toast::Show(skill ? "技能数量已满，请先移除再选择~" : "天赋数量已满，请先移除再选择~");
        return;
    }
    accepted = true;
    const RuneList& owned = skill ? record->SkillRuneVos : record->PassiveRuneVos;
    auto& cells = skill ? skillRuneCellCompsList : passiveRuneCellCompsList;
    // Matched by id, as the owned entry may be a different object from the offered one. Without a
    // match the index equals the list's size: with two owned runes it is 2, the first empty cell
    // if that cell has been built. Past the last built cell there is no target.
    const auto found = std::ranges::find_if(owned, [&](const auto& own) { return own && RuneId(*own) == RuneId(*rune); });
    const size_t index = static_cast<size_t>(found - owned.begin());
    RuneCellComps* target = index < cells.size() ? cells[index].get() : nullptr;
    // The focused card is set whenever a current rune is, since both change together, so its icon
    // can be read here. The returned time sets how long the cell waits to be filled.
    const float flight = FlyEffectManager::Instance().PlayFlyEffect(
        FlyEffectType::Other, WorldOf(currentRuneDetailCellComps->Icon), target ? WorldOf(target->Icon) : platform::Vector3{},
        1, true, RuneFacts::Of(*rune).icon);
    // The shared pointer keeps the screen alive until both delayed calls have run.
    auto self = std::static_pointer_cast<AbyssShopUI>(shared_from_this());
    const int opening = opening_;
    platform::Tweens::DelayedCall(
        flight,
        [self, target, rune, opening] {
            // The cells are reused, so filling one for an earlier opening would overwrite what the
            // present one shows.
            if (self->opening_ != opening) return;
            if (target) self->FillRuneCell(*target, rune);
            platform::Tweens::DelayedCall(
                kStartDelay,
                [self, opening] {
                    // Checked again after the second delay, because the screen may have been
                    // closed or reopened in the meantime.
                    if (self->opening_ == opening && self->isShowing()) self->StartCombat();
                },
                true);
        },
        true);
}

// Closes the pick and starts the prepared wave with the owned runes.
void AbyssShopUI::StartCombat() {
    CloseSelf();
    GetController<battle::CombatController>()->RefreshAndStartCombat();
}

void AbyssShopUI::OnRefresh() {
    if (accepted) return;
    UIUtils::ButtonDelayTakeEffect(comps->BtnRefresh);
    AudioManager::Instance().PlayAudio("Click");
    auto self = std::static_pointer_cast<AbyssShopUI>(shared_from_this());
    const int opening = opening_;
    SdkAgent::Instance().ShowExpressRewardAd("ADRefreshAbyssRune", [self, opening] {
        // The ad's answer comes by callback, by which time the player may have picked a rune or a
        // new opening may have begun; either way the offers stay as they are.
        if (self->opening_ != opening || self->accepted) return;
        self->willSelectRuneVos = Tower()->GetSelectRandomRuneVos();
        // Rebuilds the cards and moves the focus to the first new offer. The opening number does
        // not change, as this is still the same round.
        self->ConfigRuneDetailCells();
        AnalyticsAgent::Event("ADRefreshAbyssRune");
    });
}

// Owned runes -----------------------------------------------------------------------------------

RuneCellComps& AbyssShopUI::CellAt(RunesComps& row, std::vector<std::unique_ptr<RuneCellComps>>& cells, size_t index) {
    // Grows the row like the card list: existing cells are reused in order, and their addresses
    // stay fixed for the click listeners.
    while (cells.size() <= index) {
        auto cell = std::make_unique<RuneCellComps>();
        cell->Init(platform::ObjectPool::Spawn(cellTemplate_, ObjectOf(row.Content), false));
        cells.push_back(std::move(cell));
    }
    RuneCellComps& cell = *cells[index];
    cell.transform->SetActive(true);
    return cell;
}

void AbyssShopUI::CleanupRuneCells(std::vector<std::unique_ptr<RuneCellComps>>& cells) {
    for (auto& cell : cells) {
        if (platform::Button* button = cell->Button()) button->onClick.RemoveAllListeners();
        cell->transform->SetActive(false);
    }
}

void AbyssShopUI::ConfigRuneCells(RunesComps& row, std::vector<std::unique_ptr<RuneCellComps>>& cells,
                                  const RuneList& runes, bool skill) {
    CleanupRuneCells(cells);
    const size_t cap = skill ? Consts::OwnSkillRuneMax : Consts::OwnPassiveRuneMax;
    Write(row.Text_Type, std::string(skill ? "技能：" : "天赋：") + std::to_string(runes.size()) + "/" + std::to_string(cap));
    // With empty frames shown, the row has a cell for each slot up to the limit; otherwise it has
    // one for each owned rune.
    const size_t n = ShowEmptyRuneFrame ? cap : runes.size();
    if (!cellTemplate_ || !row.Content) return;
    for (size_t i = 0; i < n; ++i) {
        RuneCellComps& cell = CellAt(row, cells, i);
        // An unused slot or a null entry hides only the cell's content, leaving the cell itself in
        // the row as an empty frame.
        if (i < runes.size() && runes[i]) FillRuneCell(cell, runes[i]);
        else ActiveUtils::SetActive(ObjectOf(cell.Active), false);
    }
    ActiveUtils::SetActive(ObjectOf(row.Frame), n != 0);
    // Leaves a gap before, between and after the cells: three cells take four spacings and three
    // widths. An empty row shrinks to 0.
    if (row.Frame)
        row.Frame->sizeDelta.x = n == 0 ? 0 : RuneSpacing * static_cast<float>(n + 1) + RuneWidth * static_cast<float>(n);
}

void AbyssShopUI::FillRuneCell(RuneCellComps& cell, const std::shared_ptr<RuneVo>& rune) {
    const RuneFacts facts = RuneFacts::Of(*rune);
    const bool skill = rune->IsSkillRune();
    ActiveUtils::SetActive(ObjectOf(cell.Active), true);
    // Only skill runes show the type mark, so the element icon is filled for them alone.
    ActiveUtils::SetActive(ObjectOf(cell.Type), skill);
    ActiveUtils::SetActive(ObjectOf(cell.Focus), false);
    Write(cell.Text_Lv, "Lv." + std::to_string(facts.lv) + "/" + std::to_string(facts.lvMax));
    Write(cell.Text_Name, facts.name);
    if (skill) FillElementIcon(cell.TypeIcon, facts.element);
    UIUtils::FillSpriteAsync(cell.Icon, facts.icon);
    RuneDetailUI::ConfigRuneStars(cell.Stars, facts.color);
    SetQualityColor(cell.Text_Name, facts.color);
    RuneCellComps* target = &cell;
    platform::Button* button = cell.Button();
    if (!button) return;
    // A cell can be filled again without a cleanup, as after a pick, and a leftover listener would
    // then open the details of the old rune as well.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, target, rune] {
        if (accepted) return;
        AudioManager::Instance().PlayAudio("Click");
        FocusRuneCellComps(target);
        Tower()->ShowRuneDetailUI(rune);
    });
}

void AbyssShopUI::FocusRuneCellComps(RuneCellComps* cell) {
    // At most one owned cell is lit across both rows, since they share this one pointer.
    if (currentRuneCellComps) ActiveUtils::SetActive(ObjectOf(currentRuneCellComps->Focus), false);
    currentRuneCellComps = cell;
    ActiveUtils::SetActive(ObjectOf(cell->Focus), true);
}

}  // namespace game
