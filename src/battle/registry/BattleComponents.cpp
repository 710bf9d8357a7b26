/*
 * Ties component classes to the names under which battle templates and scene files ask for them.
 * Each entry pairs one C++ type with one string, and the includes above supply the complete types.
 * The entries span actors, level logic, combat units, effects and status displays, and no entry
 * refers to another. A new kind needs both its header and an entry here.
 */
#include "battle/actor/AnimationStore.h"
#include "battle/actor/HeroController.h"
#include "battle/actor/MonsterController.h"
#include "battle/fx/CombatFxStore.h"
#include "battle/fx/FxConfig.h"
#include "battle/fx/SceneFxStore.h"
#include "battle/level/Battleground.h"
#include "battle/level/CameraController.h"
#include "battle/level/DollyTrackController.h"
#include "battle/level/GenerateCombatMonsters.h"
#include "battle/level/LevelSegment.h"
#include "battle/level/Spawner.h"
#include "battle/level/TerrainGrid.h"
#include "battle/level/TriggerAction.h"
#include "battle/flow/CombatStage.h"
#include "combat/seed/SeedCore.h"
#include "platform/ui/Slider.h"
#include "battle/ui/FloatTipsText.h"
#include "battle/ui/UIStatus.h"
#include "combat/Health.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Enchanting.h"
#include "combat/skill/SkillManager.h"
#include "combat/unit/HeroUnit.h"
#include "combat/unit/MonsterUnit.h"
#include "platform/fx/WeaponTrail.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

// The component kinds that battle templates and scene files name (actors, clip stores, the combat
// model's parts of a model, effect stores, status bars, floating texts).
PLATFORM_COMPONENT_KIND(AnimationStore, "AnimationStore");
// The string is the contract with the data: a class can be renamed while its string stays, but
// changing the string breaks the files that still use the old name.
PLATFORM_COMPONENT_KIND(HeroController, "HeroController");
PLATFORM_COMPONENT_KIND(MonsterController, "MonsterController");
PLATFORM_COMPONENT_KIND(Health, "Health");
PLATFORM_COMPONENT_KIND(Enchanting, "Enchanting");
PLATFORM_COMPONENT_KIND(AttachMonitor, "AttachMonitor");
PLATFORM_COMPONENT_KIND(HeroUnit, "HeroUnit");
PLATFORM_COMPONENT_KIND(MonsterUnit, "MonsterUnit");
PLATFORM_COMPONENT_KIND(SkillManager, "SkillManager");
PLATFORM_COMPONENT_KIND(CombatFxStore, "CombatFxStore");
// The name in the files differs from the class here: data must say FxStore, not SceneFxStore.
PLATFORM_COMPONENT_KIND(SceneFxStore, "FxStore");
PLATFORM_COMPONENT_KIND(FxConfig, "FxConfig");
PLATFORM_COMPONENT_KIND(CombatStage, "CombatStage");
PLATFORM_COMPONENT_KIND(Spawner, "Spawner");
PLATFORM_COMPONENT_KIND(DollyTrackController, "DollyTrackController");
PLATFORM_COMPONENT_KIND(LevelSegment, "LevelSegment");
PLATFORM_COMPONENT_KIND(TriggerAction, "TriggerAction");
PLATFORM_COMPONENT_KIND(GenerateCombatMonsters, "GenerateCombatMonsters");
PLATFORM_COMPONENT_KIND(Battleground, "Battleground");
PLATFORM_COMPONENT_KIND(DecalCtl, "DecalCtl");
PLATFORM_COMPONENT_KIND(CameraController, "CameraController");
PLATFORM_COMPONENT_KIND(TerrainGrid, "TerrainGrid");
PLATFORM_COMPONENT_KIND(SeedCore, "SeedCore");
PLATFORM_COMPONENT_KIND(UIStatus, "UIStatus");
PLATFORM_COMPONENT_KIND(FloatTipsText, "FloatTipsText");
// This class lives in the platform namespace, yet its name in the files carries no prefix.
PLATFORM_COMPONENT_KIND(platform::WeaponTrail, "WeaponTrail");

}  // namespace game
