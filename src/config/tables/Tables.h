#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/TableDocument.h"
#include "config/tables/TableTypes.h"

namespace game {

// The 25 tables in load order, as X(Property, Type).
#define GAME_TABLE_LIST(X)                                 \
    X(TbItem, ::game::item::TbItem)                        \
    X(TbHero, ::game::TbHero)                              \
    X(TbHeroLevel, ::game::TbHeroLevel)                    \
    X(TbMonster, ::game::TbMonster)                        \
    X(TbMonsterLevel, ::game::TbMonsterLevel)              \
    X(TbEquip, ::game::TbEquip)                            \
    X(TbBuffAffect, ::game::TbBuffAffect)                  \
    X(TbBuff, ::game::TbBuff)                              \
    X(TbSkill, ::game::TbSkill)                            \
    X(TbSkillLevel, ::game::TbSkillLevel)                  \
    X(TbStage, ::game::TbStage)                            \
    X(TbStageUnit, ::game::TbStageUnit)                    \
    X(TbLoot, ::game::TbLoot)                              \
    X(TbBonus, ::game::TbBonus)                            \
    X(TbTask, ::game::TbTask)                              \
    X(TbProp, ::game::TbProp)                              \
    X(TbForge, ::game::TbForge)                            \
    X(TbRefine, ::game::TbRefine)                          \
    X(TbCdkey, ::game::TbCdkey)                            \
    X(TbMineField, ::game::TbMineField)                    \
    X(TbPassiveSkill, ::game::TbPassiveSkill)              \
    X(TbPassiveSkillLevel, ::game::TbPassiveSkillLevel)    \
    X(TbAbyss, ::game::TbAbyss)                            \
    X(TbAbyssUnit, ::game::TbAbyssUnit)                    \
    X(TbLegendShop, ::game::TbLegendShop)

// The root of all design tables.
class Tables {
public:
    // A file name without extension ("tbhero") to the parsed text of that file (or JSON built in code).
    using JsonLoader = std::function<TableDocument(const std::string& file)>;

    // Every table empty; tests fill the ones they need with Set.
    Tables() = default;
    // Loads and builds the 25 tables in load order, then resolves their links in the same order.
    explicit Tables(const JsonLoader& loader);

    // The file names of the 25 tables, in load order.
    static const std::vector<std::string_view>& FileNames();

#define GAME_TABLE_ACCESS_(name, type)                   \
    const type& name() const { return name##_; }         \
    Tables& Set(type table) {                            \
        name##_ = std::move(table);                      \
        return *this;                                    \
    }
    GAME_TABLE_LIST(GAME_TABLE_ACCESS_)
#undef GAME_TABLE_ACCESS_

private:
#define GAME_TABLE_MEMBER_(name, type) type name##_;
    GAME_TABLE_LIST(GAME_TABLE_MEMBER_)
#undef GAME_TABLE_MEMBER_
};

}  // namespace game
