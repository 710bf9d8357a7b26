/*
 * Sets up the battle the reaction tests share and turns its state into values they can compare.
 * Offer sends a gauge through a combatant's attach monitor; the outcome is then read back from the
 * aura, the shown tips, the hero's record and the hits gathered by a listener on the hero's unit.
 * SetUp must run first, because the helpers rely on the combatants it stores.
 */
#include "combat/reaction/ReactionFixture.h"

#include "combat/attr/CombatCalc.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffConsts.h"
#include "combat/buff/BuffFixture.h"
#include "combat/buff/BuffManager.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestActor.h"

namespace game::test {

void ReactionFixture::SetUp() {
    BattleFixture::SetUp();
    auto tables = std::make_shared<Tables>();
    tables->Set(TbBuff(RowList<Buff>{BuffRow(BuffConsts::SuperConductivityDebuffId,
                                             {AffectRow(250, BuffConsts::Debuff, BuffConsts::EnemyAll,
                                                        {ToInt(AttrType::PhysicalResistance)}, {0.4f})},
                                             12)}));
    ConfigManager::Instance().SetTables(tables);
    BuffManager::ResetInstance();  // made again over these tables
    config = ElementalConfig::Find();
    config->elementalReactionCosts.clear();
    // Tests add further combatants and keep using these pointers, so adding one must not move
    // those already there.
    hero = &battle->AddHero(HeroLevelRow(1, 1), 0);
    target = &battle->AddMonster(MonsterRow(10, 10), MonsterLevelRow(10, 1), 0);
    other = &battle->AddMonster(MonsterRow(11, 11), MonsterLevelRow(11, 1), 1);
    hero->unit->OnDealtDamage().Add([this](const DamageInfoPtr& record, ICombatUnit* on) {
        // Damage arrives as a negative health change, so a record of -50 is stored as a hit of 50.
        hits.push_back({dynamic_cast<Unit*>(on), record->ElementalType, -record->Damage});
    });
}

void ReactionFixture::Offer(Combatant& on, ElementalType element, float units, Combatant* caster, bool loss,
                            float decay) {
    auto gauge = ElementalConfig::GenerateAttachmentData(AttachType::NoCd, element, units, false);
    // Overrides the generated decay; with the default 0 the gauge does not shrink by itself over
    // time.
    gauge->attenuationUnit = decay;
    on.unit->attachMonitor->BeAttach(gauge, caster ? caster->actor : nullptr, loss);
}

Attachment& ReactionFixture::Aura(Combatant& c) {
    return *c.object->GetOrAddComponent<Attachment>();
}

float ReactionFixture::Units(Combatant& c, ElementalType element) {
    AttachmentDataPtr data = Aura(c).GetAttachmentData(element);
    // A spent gauge can stay listed at 0 until a later tick removes it, so -1 keeps "gone"
    // distinct from "empty".
    return data ? data->currentAttachUnit : -1;
}

std::vector<ElementalType> ReactionFixture::Elements(Combatant& c) {
    std::vector<ElementalType> elements;
    for (const auto& data : Aura(c).attachments) elements.push_back(data->elementalType);
    return elements;
}

float ReactionFixture::FusionDamage(Combatant& on, ElementalType element, float multiplier) const {
    // Uses both records as they stand at the call, not at the time of the hit.
    return CombatCalc::CalcFusionDamage(*hero->record, *on.record, element, multiplier);
}

std::vector<ReactionFixture::Hit> ReactionFixture::HitsOn(const Combatant& c) const {
    std::vector<Hit> on;
    for (const Hit& hit : hits)
        if (hit.target == c.unit) on.push_back(hit);
    return on;
}

std::vector<std::string> ReactionFixture::Texts() const {
    std::vector<std::string> texts;
    for (const auto& tip : battle->tips->tips) texts.push_back(tip.text);
    return texts;
}

float ReactionFixture::PendingMultiplier() const {
    return hero->record->AvatarBaseVo->ReactionBaseMultipler;
}

}  // namespace game::test
