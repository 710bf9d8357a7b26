#include "battle/registry/BattleComponents.h"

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

void RegisterBattleComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<AnimationStore>("AnimationStore");
    ComponentRegistry::Register<HeroController>("HeroController");
    ComponentRegistry::Register<MonsterController>("MonsterController");
    ComponentRegistry::Register<Health>("Health");
    ComponentRegistry::Register<Enchanting>("Enchanting");
    ComponentRegistry::Register<AttachMonitor>("AttachMonitor");
    ComponentRegistry::Register<HeroUnit>("HeroUnit");
    ComponentRegistry::Register<MonsterUnit>("MonsterUnit");
    ComponentRegistry::Register<SkillManager>("SkillManager");
    ComponentRegistry::Register<CombatFxStore>("CombatFxStore");
    ComponentRegistry::Register<SceneFxStore>("FxStore");
    ComponentRegistry::Register<FxConfig>("FxConfig");
    ComponentRegistry::Register<CombatStage>("CombatStage");
    ComponentRegistry::Register<Spawner>("Spawner");
    ComponentRegistry::Register<DollyTrackController>("DollyTrackController");
    ComponentRegistry::Register<LevelSegment>("LevelSegment");
    ComponentRegistry::Register<TriggerAction>("TriggerAction");
    ComponentRegistry::Register<GenerateCombatMonsters>("GenerateCombatMonsters");
    ComponentRegistry::Register<Battleground>("Battleground");
    ComponentRegistry::Register<DecalCtl>("DecalCtl");
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<TerrainGrid>("TerrainGrid");
    ComponentRegistry::Register<SeedCore>("SeedCore");
    ComponentRegistry::Register<UIStatus>("UIStatus");
    ComponentRegistry::Register<FloatTipsText>("FloatTipsText");
    ComponentRegistry::Register<platform::WeaponTrail>("WeaponTrail");
}

}  // namespace game
