/*
 * Draws the abyss floor panel and starts floor challenges. The free functions AbyssRecord and
 * ChallengeAbyssFloor hold the steps that do not depend on one screen, and AbyssTab builds on
 * them: ConfigAbyss fetches the player's record and draws it, while the button handlers hand the
 * work to AbyssController. Init has to run before ConfigAbyss, because drawing writes through the
 * bound labels. The record is shared with the player record, so the panel shows live values each
 * time it is drawn.
 */
#include "screens/abyss/AbyssTab.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "config/tables/Tables.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "progression/Controllers.h"
#include "progression/abyss/AbyssController.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/records/AbyssVo.h"
#include "progression/stage/StageController.h"
#include "screens/abyss/Drawing.h"
#include "shell/audio/AudioManager.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using abyssui::ObjectOf;
using abyssui::TemplateKey;
using abyssui::Write;
using AbyssUITable = BindingTable<AbyssUIComps>;

// Counts the tickets in the bag. A bag without the ticket prop yields no entry, which counts as 0.
int TicketCount() {
    const auto ticket = GetController<EquipController>()->GetPropVoInBag(Consts::AbyssTicketPropId);
    return ticket ? ticket->count : 0;
}
}  // namespace

const AbyssUITable& AbyssUIComps::Table() {
    using C = AbyssUIComps;
    static const AbyssUITable table{
        AbyssUITable::Bind("Button_Shop", "Popup/Button_Shop", &C::Button_Shop),
        AbyssUITable::Bind("Text_Shop", "Popup/Button_Shop/Text_Shop", &C::Text_Shop),
        AbyssUITable::Bind("Text_Abyss_Stone", "Popup/Text_Abyss_Stone", &C::Text_Abyss_Stone),
        AbyssUITable::Bind("Text_Abyss_Record", "Popup/Text_Abyss_Record", &C::Text_Abyss_Record),
        AbyssUITable::Bind("Text_Abyss", "Popup/Text_Abyss", &C::Text_Abyss),
        AbyssUITable::Bind("Text_TotalTicket", "Popup/Text_TotalTicket", &C::Text_TotalTicket),
        AbyssUITable::Bind("Button_Ok", "Popup/Button_Ok", &C::Button_Ok),
        AbyssUITable::Bind("Text_Ok", "Popup/Button_Ok/Text_Ok", &C::Text_Ok),
        AbyssUITable::Bind("btnReset", "Popup/btnReset", &C::btnReset),
    };
    return table;
}

void AbyssUIComps::DrawRecord(const AbyssVo& record) {
    Write(Text_Abyss, "当前层数：" + std::to_string(record.CurrentCombatAbyssId));
    Write(Text_Abyss_Record,
          "通关纪录：" + std::to_string(record.CurrentPassAbyssId) + "/" + std::to_string(Consts::AbyssMax));
    Write(Text_Abyss_Stone, "传奇石：" + std::to_string(record.Stone));
}

std::shared_ptr<AbyssVo> AbyssRecord() {
    // A reference to the player's own slot, so a record made here stays with the player. With a
    // copy, each call would hand out a new record and progress written to it would be lost.
    auto& record = PlayerManager::Instance().PlayerVo->AbyssVo;
    if (!record) record = std::make_shared<AbyssVo>();
    return record;
}

bool ChallengeAbyssFloor(bool ticketed, const std::function<void()>& beforeChallenge) {
    const AbyssRefusal refusal = GetController<AbyssController>()->ChallengeAbyssFloor(ticketed, beforeChallenge);
    // The controller decides and reports a reason; this function only turns that reason into a
    // toast and a bool.
    if (refusal != AbyssRefusal::None) Toast::Show(AbyssController::RefusalText(refusal));
    return refusal == AbyssRefusal::None;
}

void AbyssTab::Init(platform::SceneObject* root) {
    comps.Init(root);
    if (comps.Button_Ok) comps.Button_Ok->onClick.AddListener([this] { OnChallenge(); });
    if (comps.Button_Shop)
        comps.Button_Shop->onClick.AddListener([] { GetController<AbyssController>()->ShowLegendShopUI(); });
    if (comps.btnReset) comps.btnReset->onClick.AddListener([this] { OnReset(); });
}

void AbyssTab::ConfigAbyss() {
    abyssVo = AbyssRecord();
    comps.DrawRecord(*abyssVo);
    const int tickets = TicketCount();
    // The cost comes first and the tickets held second: with 3 tickets the label reads 1/3 in
    // green, with none it reads 1/0 in red.
    Write(comps.Text_TotalTicket, std::string("天渊挑战券：") + (tickets <= 0 ? "<color=red>" : "<color=green>") +
                                      "1/" + std::to_string(tickets) + "</color>");
}

void AbyssTab::OnChallenge() {
    AudioManager::Instance().PlayAudio("Click");
    UIUtils::ButtonDelayTakeEffect(comps.Button_Ok);
    // The stage screen is hidden through the callback rather than up front, so hiding it is left
    // to the controller's challenge flow.
    ChallengeAbyssFloor(true, [] { GetController<StageController>()->HideStageUI(); });
}

void AbyssTab::OnReset() {
    Alert::Show("重置层数", "确定重置天渊层数吗？", "重置", Alert::AlertStyle::Style_AD,
                [this] {
                    // Runs only once the question is confirmed; the null last argument means
                    // declining has no handler here.
                    GetController<AbyssController>()->ResetAbyssFloor();
                    // Only the floor label is rewritten. The best record, stones and tickets keep
                    // their text until the next ConfigAbyss, which is also what first sets
                    // abyssVo.
                    if (abyssVo) Write(comps.Text_Abyss, "当前层数：" + std::to_string(abyssVo->CurrentCombatAbyssId));
                    Toast::Show("重置层数成功~");
                },
                nullptr);
}

}  // namespace game
