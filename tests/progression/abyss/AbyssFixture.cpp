/*
 * Sets an abyss controller on an economy run, with a stub host and recorded screens behind the
 * ports. Construction installs the ports, and destruction lets pending loading finish before the
 * services are reset. The helpers prepare a record, tickets or a floor entry.
 */
#include "progression/abyss/AbyssFixture.h"

#include <algorithm>

#include "battle/ports/AbyssBattle.h"
#include "battle/ports/BattleHost.h"
#include "config/Consts.h"
#include "framework/core/Port.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/scene/MainLoop.h"

namespace game::test {

AbyssFixture::AbyssFixture() {
    Port<BattleHost>::Install(host);
    Port<AbyssScreens>::Install(abyssScreens);
    // The fixture owns abyss as a member, so the empty deleter keeps the port from deleting it.
    Port<AbyssBattle>::Install(std::shared_ptr<AbyssBattle>(&abyss, [](AbyssBattle*) {}));
    players().CurrentScene = "BattleScene";
}

AbyssFixture::~AbyssFixture() {
    Settle();
    platform::ResetServices();
}

RowPtr<Abyss> AbyssFixture::Floor(int id) { return tables().TbAbyss().GetOrDefault(id); }

RowPtr<AbyssUnit> AbyssFixture::Wave(int floor, int count) { return tables().TbAbyssUnit().Get(floor, count); }

AbyssVo& AbyssFixture::Record() {
    // Created on first use, so a test can also start without a record.
    if (!player().AbyssVo) player().AbyssVo = std::make_shared<AbyssVo>();
    return *player().AbyssVo;
}

void AbyssFixture::GiveTickets(int count) { equip().LootProp(Consts::AbyssTicketPropId, count, false); }

int AbyssFixture::Tickets() {
    const auto stack = equip().GetPropVoInBag(Consts::AbyssTicketPropId);
    return stack ? stack->count : 0;
}

void AbyssFixture::EnterCurrentFloor() {
    const int floor = std::max(Record().CurrentCombatAbyssId, 1);
    abyss.UpdateWillSelectRune(true);
    abyss.UpdateStartupShieldAmplify(true);
    abyss.MinsAbyssTicket();
    abyss.Challenge(Floor(floor), Wave(floor, 1));
}

void AbyssFixture::Settle() {
    // Thirty steps of a thirtieth make one second.
    for (int frame = 0; frame < 30; ++frame) platform::MainLoop::Step(1.0f / 30);
}

void AbyssFixture::SaveAndRestart() {
    players().SavePlayerVo(true);
    Restart();
    // Set again, as the constructor did, for the restarted player.
    players().CurrentScene = "BattleScene";
}

}  // namespace game::test
