/*
 * Shows the details of a prop in a tip panel and offers to move it between bag and warehouse or to
 * go to a screen that uses it. SetData takes either a stack the player owns or a bare config row,
 * and remembers where the stack lies, which decides the buttons that Fill and SetData show. The
 * panel moves nothing itself: its buttons call the shared routes with the stack and its cell.
 * After a button tap the data is dropped and the panel closes, so the routes have to run before
 * that.
 */
#include "screens/equipment/PropTips.h"

#include "config/Consts.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/ServiceRegistry.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/SlotCell.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using PropTipsTable = BindingTable<PropTipsComps>;
GAME_CATALOG_TEMPLATE(PropTips::componentUI.path(), &PropTipsComps::Missing);

// A route that has not been set is passed over, so the tap then just closes the panel.
void Run(const std::function<void()>& route) {
    if (route) route();
}
}  // namespace

const PropTipsTable& PropTipsComps::Table() {
    // Built at the first call and shared by all panels afterwards. Each entry ties a name and a
    // path below the panel's root to the member it fills.
    static const PropTipsTable table{
        PropTipsTable::Bind("Dimed", "Dimed", &PropTipsComps::Dimed),
        PropTipsTable::Bind("txtName", "Content/Top/txtName", &PropTipsComps::txtName),
        PropTipsTable::Bind("txtColor", "Content/Top/txtColor", &PropTipsComps::txtColor),
        PropTipsTable::Bind("Frame", "Content/Middle/Frame", &PropTipsComps::Frame),
        PropTipsTable::Bind("Icon", "Content/Middle/Frame/Icon", &PropTipsComps::Icon),
        PropTipsTable::Bind("txtDesc", "Content/txtDesc", &PropTipsComps::txtDesc),
        PropTipsTable::Bind("txtSource", "Content/txtSource", &PropTipsComps::txtSource),
        PropTipsTable::Bind("Bottom", "Content/Bottom", &PropTipsComps::Bottom),
        PropTipsTable::Bind("btnUsage", "Content/Bottom/ButtonContent/btnUsage", &PropTipsComps::btnUsage),
        PropTipsTable::Bind("buttonText", "Content/Bottom/ButtonContent/btnUsage/buttonText",
                            &PropTipsComps::buttonText),
        PropTipsTable::Bind("btnUse", "Content/Bottom/ButtonContent/btnUse", &PropTipsComps::btnUse),
        PropTipsTable::Bind("buttonText2", "Content/Bottom/ButtonContent/btnUse/buttonText2",
                            &PropTipsComps::buttonText2),
    };
    return table;
}

// One set of callbacks for all instances of the panel, so whoever handles the moves needs no
// pointer to the open one.
PropTips::Routes& PropTips::routes() { return platform::RunValue<PropTips, Routes>(); }

void PropTips::Init() {
    comps = std::make_unique<PropTipsComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    _controller = GetController<EquipController>();
    // Buttons may be missing from the layout, so each is tested before it gets its listener.
    if (comps->btnUsage) comps->btnUsage->onClick.AddListener([this] { OnMove(); });
    if (comps->btnUse) comps->btnUse->onClick.AddListener([this] { OnGoTo(); });
    if (comps->Dimed) comps->Dimed->onClick.AddListener([this] { CloseAndClean(); });
    SetUIFloat(-1500);
}

void PropTips::OnShow() { SetUIFloat(-1500); }

void PropTips::SetData(const Args& args) {
    // A stack takes precedence over a bare row. The row has no origin, which hides both buttons,
    // as there is nothing to move or use.
    if (args.stack) {
        propVo = args.stack;
        prop = propVo->configData;
        original = propVo->original;
    } else {
        propVo = nullptr;
        prop = args.row;
        original = Original::None;
    }
    showCell = args.cell;
    ActiveUtils::SetActive(comps->btnUse ? comps->btnUse->gameObject() : nullptr, original == Original::Bag);
    // Without a config row the texts are left as they were.
    if (prop) Fill();
}

void PropTips::Fill() {
    const int type = prop->Type;
    const std::string typeName =
        type >= 0 && type < static_cast<int>(Consts::PropTypeStrs.size()) ? Consts::PropTypeStrs[type] : "";
    ScreenText::SetQuality(comps->txtName, prop->Name, prop->Color);
    ScreenText::SetQuality(comps->txtColor, EquipUtils::Color2Str(prop->Color) + typeName, prop->Color);
    if (comps->txtDesc) comps->txtDesc->text = ScreenText::Unescape(prop->Desc);
    if (comps->txtSource) comps->txtSource->text = "来源：" + ScreenText::Unescape(prop->Source);
    ScreenText::FillFrame(comps->Frame, prop->Color);
    UIUtils::FillSpriteAsync(comps->Icon, prop->Icon);
    // The text doubles as the condition for the button: empty means no move is possible. A stored
    // stack can be taken out at any time, while a bag stack can be put in just while the warehouse
    // is open.
    std::string moveText;
    if (original == Original::Store) moveText = "取出";
    if (original == Original::Bag && _controller && _controller->IsStoreShowing()) moveText = "放入";
    if (comps->buttonText) comps->buttonText->text = moveText;
    ActiveUtils::SetActive(comps->btnUsage ? comps->btnUsage->gameObject() : nullptr, !moveText.empty());
}

void PropTips::OnMove() {
    UIUtils::ButtonDelayTakeEffect(comps->btnUsage);
    AudioManager::Instance().PlayAudio("Click");
    // Tests the origin remembered by SetData, not the stack's own. Even if the route changes the
    // latter, the next test still sees the old place and doesn't put the stack straight back.
    if (original == Original::Store && routes().TakeOut) routes().TakeOut(showCell, propVo);
    // The warehouse is checked again at the tap, as it may have closed since the button was
    // filled.
    if (original == Original::Bag && _controller && _controller->IsStoreShowing() && routes().PutIn)
        routes().PutIn(showCell, propVo);
    CloseAndClean();
}

void PropTips::OnGoTo() {
    UIUtils::ButtonDelayTakeEffect(comps->btnUse);
    AudioManager::Instance().PlayAudio("Click");
    // Types 0 and 1 have a screen to go to; for other types the button just closes the panel.
    if (prop && prop->Type == 0) Run(routes().ShowForge);
    if (prop && prop->Type == 1) Run(routes().ShowAbyss);
    CloseAndClean();
}

void PropTips::CloseAndClean() {
    // Drops the shared pointer before closing, so a hidden panel doesn't keep a used-up stack
    // alive.
    propVo = nullptr;
    prop = nullptr;
    original = Original::None;
    CloseSelf();
}

}  // namespace game
