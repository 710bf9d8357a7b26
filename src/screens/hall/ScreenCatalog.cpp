#include "screens/hall/ScreenCatalog.h"

#include "screens/rewards/LootAlert.h"
#include "screens/skill/SkillDetailUI.h"
#include "screens/skill/SkillUI.h"
#include "screens/task/TaskUI.h"
#include "shell/ui/ScreenKinds.h"

namespace game::screens {

void ProvideScreens() {
    ScreenKinds::Provide<LootAlert>();
    ScreenKinds::Provide<SkillUI>();
    ScreenKinds::Provide<SkillDetailUI>();
    ScreenKinds::Provide<TaskUI>();
}

}  // namespace game::screens
