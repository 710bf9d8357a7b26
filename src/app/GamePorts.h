#pragma once
#include <memory>

namespace game {

class AbyssBattle;
class AudioPort;
class BattleView;
class BattleHost;
class SkillCommandStack;
class CombatController;
class IAppServices;
class CombatFloatTips;
class PlayerServices;
class Toasts;
class Analytics;
class ProgressionScreens;
class HallNavigation;
class EconomyScreens;
class StageScreens;
class AbyssScreens;
class CombatRequestPort;
class HomeHallPort;
class SettingPopups;

// The one place the game's ports meet their implementations: each field is a port held by
// Port<Interface>, beside the room that implements it. Two more ports of the combat model are
// reached without a holder: the battle's actor (AnimationActionController) is a component on each
// combatant's object, and the battle's effect stores (FxStore) sit in FxManager's FxConfig, which
// the battle scene fills.
struct GamePorts {
    std::shared_ptr<CombatController> combatController{};  // battle: the combat stage's orchestrator
    std::shared_ptr<CombatFloatTips> combatFloatTips{};    // battle: the floating combat texts
    std::shared_ptr<PlayerServices> playerServices{};      // progression: the player record
    std::shared_ptr<IAppServices> appServices{};           // app: the root injector and the UI configuration
    std::shared_ptr<SkillCommandStack> skillCommands{};    // battle: the shared command stack, for skill commands
    std::shared_ptr<AudioPort> audio{};                    // shell: the sound manager, for the battle's sounds
    std::shared_ptr<BattleView> battleView{};              // app: the cameras and the combat canvas
    std::shared_ptr<BattleHost> battleHost{};              // app: screens, overlay, team and progress, for the battle
    std::shared_ptr<AbyssBattle> abyssBattle{};            // progression: the abyss tower, for abyss battles
    std::shared_ptr<Toasts> toasts{};                      // shell: the toast, for progression's messages
    std::shared_ptr<Analytics> analytics{};                // shell: the analytics agent, for progression's events
    std::shared_ptr<ProgressionScreens> progressionScreens{};  // screens: the equipment, task and role screens
    std::shared_ptr<HallNavigation> hall{};                // shell: the home hall, for the jumps to its screens
    std::shared_ptr<EconomyScreens> economyScreens{};      // screens: the forge, shop, bonus, mine and skill screens
    std::shared_ptr<StageScreens> stageScreens{};          // screens: the stage screens and the music
    std::shared_ptr<AbyssScreens> abyssScreens{};          // screens: the rune pick, rune detail and legend shop
    std::shared_ptr<CombatRequestPort> combatRequest{};    // app: the map controller, for the track's battles
    std::shared_ptr<HomeHallPort> homeHall{};              // app: the home hall screen the battleground opens
    std::shared_ptr<SettingPopups> settingPopups{};        // screens: the popups the settings popup opens

    // Installs each implementation given; a port left empty here keeps what it has.
    void Connect() const;
    // Takes every implementation out again.
    static void Disconnect();
};

}  // namespace game
