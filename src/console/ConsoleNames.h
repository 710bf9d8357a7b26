#pragma once
#include <string>
#include <string_view>

namespace platform {
class SceneObject;
}

namespace game {

class EquipVo;
class PropVo;

// Names for what the phone shows as pictures, read from the design rows behind the screen that
// drew them: an item cell of the bags ("铁剑 武器 普通"), a chest result (with its level and stars),
// a shop price and a wallet row of the hall or of a loot (its currency: "金币", "钻石", "体力").
// The console only reads: the screens and their records are left as they are.
class ConsoleNames {
public:
    // What the element on `object` shows as a picture; empty when no table names it.
    static std::string Of(const platform::SceneObject& object);

    // An equipment's name, slot and quality: "龙鳞护符 副手 史诗"; with `levelAndStars` also its
    // level and stars, "龙鳞护符 副手 史诗 Lv.1 ★☆☆☆☆".
    static std::string OfEquip(const EquipVo& item, bool levelAndStars);
    static std::string OfProp(const PropVo& stack);
    // A currency by the word the screens name it with ("Gold", "Gem", "Power" or "Energe"): "金币",
    // "钻石", "体力"; empty for other words.
    static std::string Currency(std::string_view word);
};

}  // namespace game
