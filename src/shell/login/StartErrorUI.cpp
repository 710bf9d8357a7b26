/*
 * Shows why the start-up stopped and, if the caller supplies an action for it, a button that
 * starts a new game. Init has to run before SetData, which writes into the widgets bound there.
 */
#include "shell/login/StartErrorUI.h"

#include <string>

#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(StartErrorUI::componentUI.path(), &StartErrorUIComps::Missing);
}  // namespace

const BindingTable<StartErrorUIComps>& StartErrorUIComps::Table() {
    using T = BindingTable<StartErrorUIComps>;
    static const T table{
        T::Bind("Text_Title", "Popup/Text_Title", &StartErrorUIComps::Text_Title),
        T::Bind("Text_Info", "Popup/Text_Info", &StartErrorUIComps::Text_Info),
        T::Bind("Button_NewGame", "Popup/Button_NewGame", &StartErrorUIComps::Button_NewGame),
    };
    return table;
}

void StartErrorUI::Init() {
    comps = std::make_unique<StartErrorUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    comps->Button_NewGame->onClick.AddListener([this] { OnNewGameClick(); });
}

void StartErrorUI::SetData(const Args& args) {
    comps->Text_Info->text = args.info;
    newGame_ = args.newGame;
    // An empty function equals nullptr, so a caller that gives only a reason, as LoginController
    // does, gets the screen without the button.
    comps->Button_NewGame->gameObject()->SetActive(newGame_ != nullptr);
}

// The damaged save is given up only on the player's word: the question comes first.
void StartErrorUI::OnNewGameClick() {
    if (!newGame_) return;
    Alert::Show("", "存档无法读取。放弃这份存档，开始新游戏吗？（损坏的文件会保留在存档文件夹中）",
                [newGame = newGame_] {
                    // The screen is hidden before the action runs, because the new loading may
                    // fail and show it again. The action is a copy, so it does not depend on this
                    // screen still existing.
                    UIManager::Instance().Hide<StartErrorUI>();
                    newGame();
                },
                nullptr);
}

}  // namespace game
