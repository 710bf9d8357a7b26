#pragma once
#include <optional>
#include <vector>

#include "combat/CombatEvent.h"
#include "combat/attr/AttrKinds.h"
#include "config/enums/GameEnums.h"

namespace game {

// The announcing float attributes (GAME_AVATAR_ANNOUNCED_FLOATS, from the attribute table) each
// have a getter Name() and a setter SetName(value) that raises OnAttrUpdated(AttrType::Name).

// One attribute block of a combatant: the base block (level row), the equipment block or the extra
// block (buffs and passives). Announcing writes raise OnAttrUpdated with the attribute's code.
class AvatarBaseVo {
public:
    static constexpr int ElementCount = 7;

    int Id = 0;
    int MaxHealth = 0;
    int Lv = 0;
    int LvFactor = 0;
    float ElementalMastery = 0;
    float ReactionFactor = 0;
    // Multiplier of the holder's next hit set by an amplifying reaction; 1 means none.
    float ReactionBaseMultipler = 1;

    CombatEvent<AttrType> OnAttrUpdated;

    int Health = 0;
    int MaxAnger = 0;
    int AngerDelta = 0;
    float AttackInterval = 0;
    float GrowFactor = 0;
    bool IsMonster = false;
    int CurrentStar = 0;
    int MaxStar = 0;
    float CombatDelay = 0;
    float Shield = 0;
    float ShieldFactor = 0;
    bool enableAttrUpdatedInvoke = true;

    int Attack() const { return attack_; }
    void SetAttack(int value);
    int Defense() const { return defense_; }
    void SetDefense(int value);
    int PostwarHealing() const { return postwarHealing_; }
    void SetPostwarHealing(int value);
    int CurrentAnger() const { return currentAnger_; }
    // Stores the larger of the value and MaxAnger, then announces Anger.
    void SetCurrentAnger(int value);

#define GAME_AVATAR_FLOAT_ACCESS_(name) \
    float name() const {                \
        return name##_;                 \
    }                                   \
    void Set##name(float value) {       \
        name##_ = value;                \
        Announced(AttrType::name);      \
    }
    GAME_AVATAR_ANNOUNCED_FLOATS(GAME_AVATAR_FLOAT_ACCESS_)
#undef GAME_AVATAR_FLOAT_ACCESS_

    // The seven bonuses / resistances in element order. The list is built on the first read and
    // reused: every reader gets the same object, refreshed when a write has marked it stale.
    const std::vector<float>& BonusList();
    const std::vector<float>& ResistanceList();
    // The resistance to one element as ResistanceList holds it, read without building the list; an
    // element past the seven throws std::out_of_range as the list does.
    float Resistance(ElementalType element);

    // Resets the block for a fresh sum without announcing (see the member comments in the .cpp).
    void Clear();
    void FireOnAttrUpdated(AttrType code);
    void AddHealth(int value);
    bool IsFullStar() const {
        return CurrentStar == MaxStar;
    }

private:
    void Announced(AttrType code);
    static void Refresh(std::optional<std::vector<float>>& list, bool& stale,
                        std::initializer_list<float> values);

    int attack_ = 0;
    int defense_ = 0;
    int postwarHealing_ = 0;
    int currentAnger_ = 0;
#define GAME_AVATAR_FLOAT_FIELD_(name) float name##_ = 0;
    GAME_AVATAR_ANNOUNCED_FLOATS(GAME_AVATAR_FLOAT_FIELD_)
#undef GAME_AVATAR_FLOAT_FIELD_

    std::optional<std::vector<float>> bonusList_;
    std::optional<std::vector<float>> resistanceList_;
    bool bonusStale_ = true;
    bool resistanceStale_ = true;
};

}  // namespace game
