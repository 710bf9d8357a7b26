/*
 * Registers the screen classes with ScreenKinds, one call for each class. The ports in this folder
 * ask UIManager for screens by class, and this list is where those classes, the combat and stage
 * screens and the settings popup are made known. It keeps no state of its own.
 */
#include "screens/hall/ScreenCatalog.h"

#include "screens/abyss/AbyssShopUI.h"
#include "screens/abyss/AbyssUI.h"
#include "screens/abyss/LegendShopUI.h"
#include "screens/abyss/RuneDetailUI.h"
#include "screens/battle/CombatLoseUI.h"
#include "screens/battle/CombatUI.h"
#include "screens/battle/CombatWinUI.h"
#include "screens/battle/SelectBuffUI.h"
#include "screens/bless/BlessUI.h"
#include "screens/bonus/DailyBonusUI.h"
#include "screens/bonus/OfflineBonusUI.h"
#include "screens/equipment/DecomposeSettingUI.h"
#include "screens/equipment/EquipUI.h"
#include "screens/equipment/RoleAttrsUI.h"
#include "screens/forge/ForgeUI.h"
#include "screens/rewards/LootAlert.h"
#include "screens/shop/ChestUI.h"
#include "screens/shop/ShopUI.h"
#include "screens/skill/SkillDetailUI.h"
#include "screens/skill/SkillUI.h"
#include "screens/stage/StageUI.h"
#include "screens/stage/StageUnitUI.h"
#include "screens/task/TaskUI.h"
#include "shell/setting/SettingUI.h"
#include "shell/ui/ScreenKinds.h"

namespace game::screens {

// Provide is a template, so each class has to be spelled out here and its header included above; a
// new screen of this room needs both. SettingUI is the one entry that comes from the shell folder
// instead of the screens folder. No class is listed twice.
void ProvideScreens() {
    ScreenKinds::Provide<CombatUI>();
    ScreenKinds::Provide<CombatWinUI>();
    ScreenKinds::Provide<CombatLoseUI>();
    ScreenKinds::Provide<SelectBuffUI>();
    ScreenKinds::Provide<LootAlert>();
    ScreenKinds::Provide<SkillUI>();
    ScreenKinds::Provide<SkillDetailUI>();
    ScreenKinds::Provide<TaskUI>();
    ScreenKinds::Provide<BlessUI>();
    ScreenKinds::Provide<DailyBonusUI>();
    ScreenKinds::Provide<OfflineBonusUI>();
    ScreenKinds::Provide<EquipUI>();
    ScreenKinds::Provide<RoleAttrsUI>();
    ScreenKinds::Provide<DecomposeSettingUI>();
    ScreenKinds::Provide<StageUI>();
    ScreenKinds::Provide<StageUnitUI>();
    ScreenKinds::Provide<ForgeUI>();
    ScreenKinds::Provide<AbyssUI>();
    ScreenKinds::Provide<AbyssShopUI>();
    ScreenKinds::Provide<RuneDetailUI>();
    ScreenKinds::Provide<LegendShopUI>();
    ScreenKinds::Provide<SettingUI>();
    ScreenKinds::Provide<ShopUI>();
    ScreenKinds::Provide<ChestUI>();
}

}  // namespace game::screens
