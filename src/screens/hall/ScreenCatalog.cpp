#include "screens/hall/ScreenCatalog.h"

#include "screens/rewards/LootAlert.h"
#include "shell/ui/ScreenKinds.h"

namespace game::screens {

void ProvideScreens() {
    ScreenKinds::Provide<LootAlert>();
}

}  // namespace game::screens
