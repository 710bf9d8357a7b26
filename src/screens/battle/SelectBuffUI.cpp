/*
 * Fills a scrolling row with one slot per buff offer and passes the chosen offer to the buff
 * controller. SetData starts Config as a coroutine, which loads the slot template once, empties
 * the old slots and then fills them one after another, waiting for each icon. Slots are kept and
 * reused between fillings, so CleanupBuffSlots must run before listeners are added again. filling_
 * numbers the runs, and a run that finds a newer number after a wait stops.
 */
#include "screens/battle/SelectBuffUI.h"


#include "framework/assets/AssetManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/PointerEventListener.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/ContentSizeFitter.h"
#include "progression/buffpick/BuffController.h"
#include "screens/battle/BattleControllers.h"
#include "screens/common/NestedBindings.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using SelectBuffUITable = BindingTable<SelectBuffUIComps>;
using BuffSlotTable = BindingTable<BuffSlotComps>;

// The slot's root takes taps, so it needs a graphic of its own.
std::vector<ElementBinding> BuffSlotMissing(const platform::SceneObject& root) {
    auto missing = BuffSlotComps::Missing(root);
    AddRootMissing<platform::Image>(missing, root, "BuffSlot");
    return missing;
}

// Catalog key of the same template that BuffSlotComps::kTemplatePath names with its extension; a
// change to one needs the same change to the other.
const std::string kSlotCatalogPath = "Prefabs/UI/Buff/BuffSlot";
GAME_CATALOG_TEMPLATE(SelectBuffUI::componentUI.path(), &SelectBuffUIComps::Missing);
GAME_CATALOG_TEMPLATE(kSlotCatalogPath, &BuffSlotMissing);

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

const SelectBuffUITable& SelectBuffUIComps::Table() {
    static const SelectBuffUITable table{
        SelectBuffUITable::Bind("Content", "ScrollArea/Content", &SelectBuffUIComps::Content),
    };
    return table;
}

const BuffSlotTable& BuffSlotComps::Table() {
    static const BuffSlotTable table{
        BuffSlotTable::Bind("Text_Name", "Text_Name", &BuffSlotComps::Text_Name),
        BuffSlotTable::Bind("Icon", "Mask/Icon", &BuffSlotComps::Icon),
        BuffSlotTable::Bind("Frame_Focus", "Frame_Focus", &BuffSlotComps::Frame_Focus),
        BuffSlotTable::Bind("Type", "Type", &BuffSlotComps::Type),
        BuffSlotTable::Bind("Slider", "Slider", &BuffSlotComps::Slider),
        BuffSlotTable::Bind("Level", "Slider/Level", &BuffSlotComps::Level),
        BuffSlotTable::Bind("Level_Full", "Slider/Level/Level_Full", &BuffSlotComps::Level_Full),
        BuffSlotTable::Bind("Text_Level", "Slider/Level/Text_Level", &BuffSlotComps::Text_Level),
        BuffSlotTable::Bind("Desc", "Desc", &BuffSlotComps::Desc),
        BuffSlotTable::Bind("BtnSelect", "BtnSelect", &BuffSlotComps::BtnSelect),
    };
    return table;
}

void SelectBuffUI::Init() {
    comps = std::make_unique<SelectBuffUIComps>();
    comps->Init(transform());
    buffSlotCompsList.clear();
    buffCtrl = Injected<BuffController>();
}

void SelectBuffUI::SetData(const Args& args) {
    // Returns at the first wait inside Config, so the slots may still be empty when the caller
    // carries on.
    Config(args.offers).Forget();
}

void SelectBuffUI::CleanupBuffSlots() {
    for (auto& slot : buffSlotCompsList) {
        SetText(slot->Text_Name, "");
        SetText(slot->Text_Level, "");
        SetText(slot->Desc, "");
        // Config adds a select listener on each filling. Without this removal, a reused slot would
        // also submit the offers of earlier fillings.
        if (slot->BtnSelect) slot->BtnSelect->onClick.RemoveAllListeners();
        ActiveUtils::SetActive(slot->transform, false);
    }
    currentBuffSlotComps = nullptr;
}

// Returns the slot for an offer, waking a hidden one or spawning a new one at the end of the list.
// Indexes must be asked for in order from 0, because a new slot is always appended. The list holds
// unique_ptrs, so the raw pointers kept by tap handlers stay valid while it grows.
BuffSlotComps* SelectBuffUI::SlotAt(size_t index) {
    if (index < buffSlotCompsList.size()) {
        ActiveUtils::SetActive(buffSlotCompsList[index]->transform, true);
        return buffSlotCompsList[index].get();
    }
    platform::SceneObject* root =
        comps->Content ? platform::ObjectPool::Spawn(slotTemplate_, comps->Content->gameObject(), false) : nullptr;
    if (!root) return nullptr;  // no slot template: logged by the pool
    auto bound = std::make_unique<BuffSlotComps>();
    bound->Init(root);
    buffSlotCompsList.push_back(std::move(bound));
    return buffSlotCompsList.back().get();
}

void SelectBuffUI::Mark(BuffSlotComps& slot) {
    // The old frame goes off before the new one comes on, so tapping the marked slot again leaves
    // it marked.
    if (currentBuffSlotComps && currentBuffSlotComps->Frame_Focus)
        ActiveUtils::SetActive(currentBuffSlotComps->Frame_Focus->gameObject(), false);
    currentBuffSlotComps = &slot;
    if (slot.Frame_Focus) ActiveUtils::SetActive(slot.Frame_Focus->gameObject(), true);
}

// Slots are filled in offer order, each after the icon of the one before has arrived; a newer
// Config stops an older one at its next wait.
platform::Task<void> SelectBuffUI::Config(std::vector<SelectVo> selectVos) {
    // If the second call starts while the first waits, filling_ becomes 2 and the first, holding
    // 1, ends when it resumes.
    const int run = ++filling_;
    auto self = std::static_pointer_cast<SelectBuffUI>(shared_from_this());  // alive across the waits
    if (!slotTemplate_) {
        auto loaded = co_await AssetManager::Instance().GetTemplate(BuffSlotComps::kTemplatePath);
        // Checked before anything is touched: an outdated run that went on would clear the slots
        // the newer one has filled.
        if (run != filling_) co_return;
        slotTemplate_ = loaded;
    }
    CleanupBuffSlots();
    for (size_t i = 0; i < selectVos.size(); ++i) {
        const SelectVo offer = selectVos[i];
        BuffSlotComps* slot = SlotAt(i);
        if (!slot) co_return;
        if (comps->Content) platform::LayoutRebuilder::MarkLayoutForRebuild(*comps->Content);
        // CleanupBuffSlots leaves the frames alone, so a reused slot may still carry the mark of
        // an earlier choice.
        if (slot->Frame_Focus) ActiveUtils::SetActive(slot->Frame_Focus->gameObject(), false);
        // Assignment replaces the handler of a reused slot, whereas the select button's
        // AddListener stacks.
        PointerEventListener::Add(slot->transform)->onClick = [this, slot] { Mark(*slot); };
        if (slot->BtnSelect)
            slot->BtnSelect->onClick.AddListener([this, offer] {
                CloseSelf();
                if (buffCtrl) buffCtrl->UpdateSelectedStats(offer);
            });
        const RowPtr<Buff> row =
            offer.SelectType == SelectType::Buff && buffCtrl ? buffCtrl->GetSelectBuff(offer.Index) : nullptr;
        // An offer that is no buff, or has no row, keeps blank texts, but its select button
        // already works.
        if (!row) continue;
        SetText(slot->Text_Name, row->Name);
        SetText(slot->Text_Level, std::to_string(row->Lv));
        SetText(slot->Desc, row->Desc);
        // The image can be destroyed during the wait, so it is held weakly and looked up again
        // before the sprite is set.
        platform::Weak<platform::Image> icon(slot->Icon);
        auto sprite = co_await AssetManager::Instance().GetSprite(row->Icon);
        if (run != filling_) co_return;
        if (platform::Image* live = icon.Get(); live && sprite) live->sprite = sprite;
    }
}

}  // namespace game
