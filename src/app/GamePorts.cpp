/*
 * Puts the implementations held by a GamePorts into the ports' static holders and takes them out
 * again. Connect passes the fields one by one through ConnectGiven, which skips an empty one, so
 * several partly filled GamePorts can be connected in turn. Disconnect is static and empties the
 * same set of holders, whichever GamePorts filled them.
 */
#include "app/GamePorts.h"

#include "battle/ports/AbyssBattle.h"
#include "battle/ports/AudioPort.h"
#include "battle/ports/BattleHost.h"
#include "battle/ports/BattleView.h"
#include "battle/ports/CombatRequestPort.h"
#include "battle/ports/HomeHallPort.h"
#include "combat/ports/CombatController.h"
#include "combat/ports/SkillCommandStack.h"
#include "combat/ports/CombatFloatTips.h"
#include "combat/ports/PlayerServices.h"
#include "framework/core/Port.h"
#include "progression/ports/AbyssScreens.h"
#include "progression/ports/Analytics.h"
#include "progression/ports/EconomyScreens.h"
#include "progression/ports/HallNavigation.h"
#include "progression/ports/ProgressionScreens.h"
#include "progression/ports/StageScreens.h"
#include "progression/toasts/Toasts.h"
#include "shell/ports/IAppServices.h"
#include "shell/ports/SettingPopups.h"

namespace game {

namespace {

// Interface is deduced from the field's declared type, so the implementation lands in the holder
// of that port and not of its concrete class. The null check is what lets an empty field leave an
// earlier implementation in place.
template <typename Interface>
void ConnectGiven(const std::shared_ptr<Interface>& implementation) {
    if (implementation) Port<Interface>::Install(implementation);
}

}  // namespace

// A new port needs a line here and its counterpart in Disconnect; a field without one is held but
// never reaches its holder.
void GamePorts::Connect() const {
    ConnectGiven(combatController);
    ConnectGiven(combatFloatTips);
    ConnectGiven(playerServices);
    ConnectGiven(appServices);
    ConnectGiven(skillCommands);
    ConnectGiven(audio);
    ConnectGiven(battleView);
    ConnectGiven(battleHost);
    ConnectGiven(abyssBattle);
    ConnectGiven(toasts);
    ConnectGiven(analytics);
    ConnectGiven(progressionScreens);
    ConnectGiven(hall);
    ConnectGiven(economyScreens);
    ConnectGiven(stageScreens);
    ConnectGiven(abyssScreens);
    ConnectGiven(combatRequest);
    ConnectGiven(homeHall);
    ConnectGiven(settingPopups);
}

void GamePorts::Disconnect() {
    Port<CombatController>::Uninstall();
    Port<CombatFloatTips>::Uninstall();
    Port<PlayerServices>::Uninstall();
    Port<IAppServices>::Uninstall();
    Port<SkillCommandStack>::Uninstall();
    Port<AudioPort>::Uninstall();
    Port<BattleView>::Uninstall();
    Port<BattleHost>::Uninstall();
    Port<AbyssBattle>::Uninstall();
    Port<Toasts>::Uninstall();
    Port<Analytics>::Uninstall();
    Port<ProgressionScreens>::Uninstall();
    Port<HallNavigation>::Uninstall();
    Port<EconomyScreens>::Uninstall();
    Port<StageScreens>::Uninstall();
    Port<AbyssScreens>::Uninstall();
    Port<CombatRequestPort>::Uninstall();
    Port<HomeHallPort>::Uninstall();
    Port<SettingPopups>::Uninstall();
}

}  // namespace game
