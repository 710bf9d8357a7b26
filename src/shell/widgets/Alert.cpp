/*
 * Shows a popup with a title, a text and one confirm button. Show stores the two actions in a pair
 * shared by the run and has UIManager show the screen, whose SetData fills in the texts and picks
 * the button. A click goes to Finish, which runs the matching action and then closes the alert.
 */
#include "shell/widgets/Alert.h"

#include "framework/utils/ActiveUtils.h"
#include "platform/core/ServiceRegistry.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using AlertTable = BindingTable<AlertComps>;
GAME_CATALOG_TEMPLATE(Alert::componentUI.path(), &AlertComps::Missing);
}  // namespace

const AlertTable& AlertComps::Table() {
    static const AlertTable table{
        AlertTable::Bind("Dimed", "Dimed", &AlertComps::Dimed),
        AlertTable::Bind("Button_Close", "Popup/Button_Close", &AlertComps::Button_Close),
        AlertTable::Bind("Text_Title", "Popup/Text_Title", &AlertComps::Text_Title),
        AlertTable::Bind("Text_Info", "Popup/Text_Info", &AlertComps::Text_Info),
        AlertTable::Bind("Button_AD", "Popup/Button_AD", &AlertComps::Button_AD),
        AlertTable::Bind("Text_AD", "Popup/Button_AD/Text_AD", &AlertComps::Text_AD),
        AlertTable::Bind("Button_Ok", "Popup/Button_Ok", &AlertComps::Button_Ok),
        AlertTable::Bind("Text_Ok", "Popup/Button_Ok/Text_Ok", &AlertComps::Text_Ok),
    };
    return table;
}

void Alert::Show(const std::string& title, const std::string& content, const std::string& txtConfirm,
                 AlertStyle alertStyle, Action OnConfirmAction, Action OnCancelAction) {
    // UIManager keeps a single Alert, so a second call while one is showing replaces its texts and
    // actions; the earlier actions are dropped without running.
    Callbacks() = {std::move(OnConfirmAction), std::move(OnCancelAction)};
    // Not awaited: Show may return while the template is still loading.
    UIManager::Instance().Show<Alert>({title, content, txtConfirm, alertStyle}).Forget();
}

void Alert::Show(const std::string& title, const std::string& content, Action OnConfirmAction,
                 Action OnCancelAction) {
    Show(title, content, "确定", AlertStyle::Style_OK, std::move(OnConfirmAction), std::move(OnCancelAction));
}

void Alert::Init() {
    comps = std::make_unique<AlertComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    for (auto* close : {comps->Dimed, comps->Button_Close})
        if (close) close->onClick.AddListener([this] { OnCloseClick(); });
    // Both lead to the same handler, since SetData picks which of the two is visible.
    for (auto* confirm : {comps->Button_Ok, comps->Button_AD})
        if (confirm) confirm->onClick.AddListener([this] { OnConfirmClick(); });
    SetUIFloat(-1500);
}

void Alert::SetData(const Args& args) {
    if (comps->Text_Title) comps->Text_Title->text = args.title;
    if (comps->Text_Info) comps->Text_Info->text = args.content;
    const AlertStyle style = args.style;
    // With any other style the title and text change, but the buttons stay as they were.
    if (style != AlertStyle::Style_OK && style != AlertStyle::Style_AD) return;
    // Style_AD, for example, hides Button_Ok, shows Button_AD and puts confirmText into Text_AD.
    const bool video = style == AlertStyle::Style_AD;
    ActiveUtils::SetActive(comps->Button_Ok ? comps->Button_Ok->gameObject() : nullptr, !video);
    ActiveUtils::SetActive(comps->Button_AD ? comps->Button_AD->gameObject() : nullptr, video);
    platform::Text* label = video ? comps->Text_AD : comps->Text_Ok;
    if (label) label->text = args.confirmText;
}

Alert::Pending& Alert::Callbacks() { return platform::ServiceRegistry::FindOrMake<Pending>(); }

void Alert::OnCloseClick() { Finish(Callbacks().OnCloseCallback); }

void Alert::OnConfirmClick() { Finish(Callbacks().OnConfirmCallback); }

// An empty action tests false, so an alert shown without one simply closes.
void Alert::Finish(const Action& pending) {
    // A copy runs, so an action that opens another alert may replace the pending pair meanwhile.
    if (Action action = pending) action();
    CloseSelf();
    Callbacks() = {};
}

}  // namespace game
