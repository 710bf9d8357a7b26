#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/attr/AvatarBaseVo.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/passive/PassiveBase.h"
#include "combat/passive/PassiveSkillManager.h"
#include "config/tables/TableTypes.h"
#include "combat/unit/Unit.h"
#include "support/BattleHarness.h"
#include "support/TestActor.h"
#include "support/TestPlayerServices.h"

namespace game::test {

// The passive fields a test sets up; the rest stay as a new passive has them.
struct PassiveSetup {
    AttrType attr = AttrType::CriticalRate;
    float value = 0.2f;
    AffectType affectType = AffectType::Buff;
    AmplifyType amplifyType = AmplifyType::ADD;
    int countMax = 1;
    float duration = 0;
    bool timeSolo = false;
    int id = 1;
    int lv = 1;
    int effectType = 0;
};

// A passive row and its level row for the factory; `className` names the kind.
struct PassiveRows {
    RowPtr<PassiveSkill> row;
    RowPtr<PassiveSkillLevel> level;
};
PassiveRows PassiveRowsOf(const std::string& className, const PassiveSetup& setup, float paramValue = 0,
                          std::vector<int> contextTypes = {});

// A hero with a real passive manager facing one monster, player services installed, and the
// passive tables filled by the test.
class PassiveFixture : public BattleFixture {
protected:
    using Combatant = BattleHarness::Combatant;

    void SetUp() override;
    void TearDown() override;

    // A passive of kind T with the hero as caster.
    template <typename T>
    std::shared_ptr<T> Make(const PassiveSetup& setup) {
        auto passive = std::make_shared<T>();
        passive->Id = setup.id;
        passive->Lv = setup.lv;
        passive->Name = "passive" + std::to_string(setup.id);
        passive->EffectType = setup.effectType;
        passive->ClassName = platform::TypeName<T>();
        passive->AffectType = setup.affectType;
        passive->AmplifyType = setup.amplifyType;
        passive->AffectAttrType = setup.attr;
        passive->AffectAttrValue = setup.value;
        passive->AffectCountMax = setup.countMax;
        passive->Duration = setup.duration;
        passive->IsTimeSolo = setup.timeSolo;
        passive->Caster = PassiveBase::ActorHandle(hero->actor);
        return passive;
    }
    // Installs passive tables holding these rows.
    void InstallPassiveTables(const std::vector<PassiveRows>& rows);

    AvatarBaseVo& Extra() { return *hero->record->ExtraAttrVo; }
    PassiveSkillManager& manager() { return *hero->unit->PassiveSkillManager; }
    void Seconds(int count) { Frames(count, 1.0f); }

    Combatant* hero = nullptr;
    Combatant* monster = nullptr;
    std::shared_ptr<TestPlayerServices> player;
};

}  // namespace game::test
