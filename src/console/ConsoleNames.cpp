#include "console/ConsoleNames.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "progression/equip/EquipUtils.h"
#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"
#include "progression/shop/ShopCellVo.h"
#include "screens/equipment/EquipUI.h"
#include "screens/equipment/SlotCell.h"
#include "screens/shop/ChestUI.h"
#include "screens/shop/ShopCell.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
constexpr int kStarRow = 5;

template <typename T>
T* Above(const platform::SceneObject& object) {
    for (const platform::SceneObject* o = &object; o; o = o->Parent())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

// The registered screen of the kind whose template instance holds `object`.
template <typename T>
const T* ScreenOver(const platform::SceneObject& object) {
    if (!UIManager::HasInstance()) return nullptr;
    // Whether a screen holds the object is asked first: a search of the screen's class tree costs more.
    for (const auto& [name, screen] : UIManager::Instance().viewDict) {
        const platform::SceneObject* root = screen->transform();
        for (const platform::SceneObject* o = &object; root && o; o = o->Parent())
            if (o == root) {
                if (const auto* found = dynamic_cast<const T*>(screen.get())) return found;
                break;
            }
    }
    return nullptr;
}

std::string Joined(std::initializer_list<std::string> parts) {
    std::string text;
    for (const auto& part : parts)
        if (!part.empty()) text += (text.empty() ? "" : " ") + part;
    return text;
}

// A cell of the bags or of the worn slots on the equipment screen.
std::string OfSlotCell(const SlotCell& cell) {
    const EquipUI* screen = ScreenOver<EquipUI>(*cell.gameObject());
    if (!screen || !cell.swapableTag()) return {};
    const bool prop = std::find(screen->bagPropSlotCells.begin(), screen->bagPropSlotCells.end(), &cell) !=
                      screen->bagPropSlotCells.end();
    if (!prop)
        if (const auto item = screen->ItemOf(&cell); item && item->configData) return ConsoleNames::OfEquip(*item, false);
    const auto stack = screen->StackOf(&cell);
    return stack && stack->configData ? ConsoleNames::OfProp(*stack) : std::string();
}

// A piece shown by the chest screen: the cell at its place in the screen's list.
std::string OfChestCell(const platform::SceneObject& object, const ChestUI& screen) {
    for (std::size_t i = 0; i < screen.chestCellCompsList.size() && i < screen._equipVos.size(); ++i) {
        const auto& cell = screen.chestCellCompsList[i];
        if (cell && cell->transform && cell->transform == &object && screen._equipVos[i] &&
            screen._equipVos[i]->configData)
            return ConsoleNames::OfEquip(*screen._equipVos[i], true);
    }
    return {};
}

// The price of a shop chest, in the currency its kind of chest costs.
std::string OfPrice(const platform::SceneObject& object, const ShopCell& cell) {
    const auto record = cell.shopCellVo();
    if (!record || object.Name() != "Text_Cost") return {};
    return record->chestType == ChestType::Gold  ? ConsoleNames::Currency("Gold")
           : record->chestType == ChestType::Gem ? ConsoleNames::Currency("Gem")
                                                 : std::string();
}
// A wallet row of the hall ("Stats_Gold") or of a loot ("RewardGem"): its currency.
std::string OfWalletRow(std::string_view name) {
    for (std::string_view prefix : {"Stats_", "Reward"})
        if (name.substr(0, prefix.size()) == prefix) return ConsoleNames::Currency(name.substr(prefix.size()));
    return {};
}
}  // namespace

std::string ConsoleNames::Currency(std::string_view word) {
    if (word == "Gold") return "金币";
    if (word == "Gem") return "钻石";
    if (word == "Power" || word == "Energe") return "体力";
    return {};
}

std::string ConsoleNames::OfEquip(const EquipVo& item, bool levelAndStars) {
    const Equip& row = *item.configData;
    std::string named = Joined({row.Name, EquipUtils::Type2Str(row.Type), EquipUtils::Color2Str(row.Color)});
    if (!levelAndStars) return named;
    std::string stars;
    for (int i = 0; i < kStarRow; ++i) stars += i < item.PassiveSkillLv ? "★" : "☆";
    return Joined({named, "Lv." + std::to_string(item.intensifyLv), row.Color > 1 ? stars : ""});
}

std::string ConsoleNames::OfProp(const PropVo& stack) {
    return Joined({stack.configData->Name, EquipUtils::Color2Str(stack.configData->Color)});
}

std::string ConsoleNames::Of(const platform::SceneObject& object) {
    if (const auto* cell = Above<SlotCell>(object)) return OfSlotCell(*cell);
    if (const auto* chest = ScreenOver<ChestUI>(object)) return OfChestCell(object, *chest);
    if (const auto* shop = Above<ShopCell>(object)) return OfPrice(object, *shop);
    // A wallet row: the amount (a number) under the row named for its currency.
    const auto* text = object.GetComponent<platform::Text>();
    if (text && !text->text.empty() && std::isdigit(static_cast<unsigned char>(text->text[0])) && object.Parent())
        return OfWalletRow(object.Parent()->Name());
    return {};
}

}  // namespace game
