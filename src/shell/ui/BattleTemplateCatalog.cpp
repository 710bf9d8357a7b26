#include "battle/ui/FloatTipsText.h"
#include "platform/ui/Text.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {

// The floating combat text is a battle template shown on the combat canvas: it needs its text
// and its animator.
std::vector<ElementBinding> FloatTipsMissing(const platform::SceneObject& root) {
    std::vector<ElementBinding> missing;
    if (!root.GetComponent<platform::Text>()) missing.push_back({"txtTips", "", "Text"});
    if (!root.GetComponent<FloatTipsText>()) missing.push_back({"CombatFloatTips", "", "FloatTipsText"});
    return missing;
}

GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/CombatFloatTips", &FloatTipsMissing);

}  // namespace
}  // namespace game
