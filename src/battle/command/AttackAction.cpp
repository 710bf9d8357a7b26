/*
 * Runs a normal attack as a coroutine around the caster's clip. ApplyAsync drops a used star buff,
 * starts the clip with two callbacks and waits; OnHit does the damage during the clip, OnAttackEnd
 * returns the caster to idle, and the post callback closes the command.
 */
#include "battle/command/AttackAction.h"

#include "battle/actor/ActorController.h"
#include "battle/fx/CombatFxStore.h"
#include "combat/Health.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/unit/Unit.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

// A caster without a unit or health counts as dead, so the attack ends before any callback has
// run.
bool IsDead(ActorController* caster) {
    return !caster || !caster->GetUnit() || !caster->GetUnit()->Health || caster->GetUnit()->Health->IsDead();
}

}  // namespace

platform::Task<void> AttackAction::ApplyAsync() {
    ActorController* caster = Caster.Get();
    if (IsDead(caster)) co_return;
    // The command outlives its place on the stack while its clip plays; the actor's callbacks
    // reach it only while it lives.
    auto self = std::static_pointer_cast<AttackAction>(shared_from_this());
    std::weak_ptr<AttackAction> weak = self;
    ApplyPrepare();
    ClipStatePtr state = caster->PlayAttackClip(
        [weak] {
            if (auto command = weak.lock()) command->OnAttackEnd();
        },
        [weak] {
            if (auto command = weak.lock()) command->OnHit();
        });
    // When no clip could be played there is nothing to wait for, and the post callback still runs.
    if (state) co_await state->Completion();
    InvokeIfSet(OnActionPost);
}

void AttackAction::ApplyPrepare() {
    InvokeIfSet(OnActionPrepare);
    ActorController* caster = Caster.Get();
    // The buff goes at the start of the attack after the one that used it, because OnHit merely
    // marks it as triggered.
    if (caster && caster->GetUnit() && caster->GetUnit()->IsStarBuffTriggered) caster->GetUnit()->RemoveStarBuff();
}

void AttackAction::ApplyPost() { InvokeIfSet(OnActionPost); }

void AttackAction::OnAttackEnd() {
    if (ActorController* caster = Caster.Get()) caster->PlayIdle(ActorController::AttackFade);
}

void AttackAction::OnHit() {
    ActorController* caster = Caster.Get();
    Unit* unit = caster ? caster->GetUnit() : nullptr;
    if (!unit || !CombatTargetAssigner) return;
    const bool monster = caster->IsMonster();
    bool clashed = false;
    // A copy: a hit can kill a target and change the list.
    const auto targets = CombatTargetAssigner->Targets;
    for (ICombatUnit* target : targets) {
        AvatarUnitBase* targetUnit = target->AsAvatarUnit();
        if (!targetUnit) continue;
        AnimationActionController* targetActor = targetUnit->AnimationActionController;
        // At most one clash is settled per hit. A tie goes against the monster side: with 2 stars
        // each, an attacking monster gets dizzy itself, and an attacking hero makes its target
        // dizzy. If the hero side has fewer stars, nobody does.
        if (!clashed && unit->IsStarBuffReady() && targetUnit->IsStarBuffReady()) {
            if (monster && targetUnit->CostStar >= unit->CostStar) {
                caster->StarDizzy();
                clashed = true;
            } else if (!monster && unit->CostStar >= targetUnit->CostStar && targetActor) {
                targetActor->StarDizzy();
                clashed = true;
            }
        }
        unit->CastAttack(target);
        if (platform::SceneObject* slot = targetActor ? targetActor->HitSlot() : nullptr) {
            GAME_LOG("PlayAttackHitFx Caster: " + caster->gameObject()->Name() +
                     " target: " + targetUnit->gameObject()->Name() +
                     " id: " + std::to_string(caster->combatFxStore ? caster->combatFxStore->AttackFxId : 0));
            caster->PlayAttackHitFx(slot);
        }
    }
    // Set after the loop, so the mark does not change while the targets of this hit are being
    // struck.
    unit->IsStarBuffTriggered = true;
}

}  // namespace game
