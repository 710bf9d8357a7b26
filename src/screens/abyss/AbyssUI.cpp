/*
 * Runs the stand-alone abyss screen on the panel bindings and helpers it shares with the stage
 * tab. Init must come before SetData, which draws the record fetched there.
 */
#include "screens/abyss/AbyssUI.h"

#include "framework/utils/UIUtils.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(AbyssUI::componentUI.path(), &AbyssUIComps::Missing);
}  // namespace

void AbyssUI::Init() {
    comps = std::make_unique<AbyssUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    abyssVo = AbyssRecord();
    if (comps->Button_Ok) comps->Button_Ok->onClick.AddListener([this] { OnChallenge(); });
    if (comps->Button_Shop) comps->Button_Shop->onClick.AddListener([] { Toast::Show("暂未开放，敬请期待~"); });
}

void AbyssUI::SetData() { comps->DrawRecord(*abyssVo); }

void AbyssUI::OnChallenge() {
    AudioManager::Instance().PlayAudio("Click");
    UIUtils::ButtonDelayTakeEffect(comps->Button_Ok);
    // Passing false skips the ticket check; the screen closes through the callback that precedes
    // the challenge.
    ChallengeAbyssFloor(false, [this] { CloseSelf(); });
}

}  // namespace game
