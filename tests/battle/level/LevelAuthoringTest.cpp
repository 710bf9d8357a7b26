/*
 * Covers the tools with which a level is filled: generating monster teams, combat groups and
 * triggers along a track, building trigger markers and portals, and revealing triggers during
 * play. A spawner holds records for teams, groups and trigger actions; each trigger record can
 * build a scene object on its waypoint, dressed from the shared trigger template, and keeps a link
 * to it. Teams must exist before groups are generated, and a trigger must be built before it can
 * be revealed. A separate generator makes teams and groups without a scene. Many values are drawn
 * at random, so tests narrow the ranges or check bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TrackWorld.h"
#include "battle/level/GenerateCombatMonsters.h"
#include "battle/level/LevelSegment.h"
#include "battle/level/Spawner.h"
#include "battle/level/TriggerActionTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Collider.h"

namespace game::test {
namespace {

using platform::SceneObject;
using platform::Vector3;

// A template with nothing but a name is enough, since the tests recognise an effect by the name of
// the object made from it.
std::shared_ptr<platform::Template> Effect(const std::string& name) {
    return platform::Template::Parse(R"({"name": ")" + name + R"("})", name + ".prefab", name);
}

// The track world with the scene's trigger template (a 4-unit trigger box and one marker effect
// per kind) and a spawner.
class LevelAuthoring : public TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        auto* templateObject = NewObject("TriggerActionTemplate");
        templ = templateObject->AddComponent<TriggerActionTemplate>();
        auto* box = templateObject->AddComponent<platform::Collider>();
        // The box serves as the pattern for the colliders of generated triggers.
        box->isTrigger = true;
        box->size = {4, 4, 4};
        templ->boxCollider = box;
        templ->vfxCombatFlag = Effect("CombatFlag");
        templ->vfxWillTriggerFlag = Effect("WillFlag");
        templ->vfxTalkFlag = Effect("TalkFlag");
        // Purple and red are the only colours filled in, so the others stand for colours without
        // templates.
        templ->portalTemplates[PortalColor::Purple] = {Effect("Open"), Effect("Idle"), Effect("Close"), Effect("Zone")};
        templ->pickTemplate[ColorEnum::Red] = {Effect("RedEquip"), Effect("RedBuff")};
        spawner = NewObject("Spawner")->AddComponent<Spawner>();
    }
    // Fills in the record alone. No scene object exists until the record is told to build its
    // trigger.
    std::shared_ptr<TriggerActionConfig> Authored(int waypoint, TriggerType type) {
        auto config = std::make_shared<TriggerActionConfig>();
        config->waypointIndex = waypoint;
        config->triggerType = type;
        return config;
    }
    static std::vector<std::string> ChildNames(const SceneObject& object) {
        std::vector<std::string> names;
        for (const auto& child : object.Children()) names.push_back(child->Name());
        return names;
    }

    TriggerActionTemplate* templ;
    Spawner* spawner;
};

TEST_F(LevelAuthoring, GeneratedCombatTriggersStandOnDistinctWaypointsAndStartTheirBattlesWhenWalked) {
    spawner->Generate10MonsterSpawnTeams();
    ASSERT_EQ(spawner->monsterSpawnTeams.size(), 10u);
    // Equal ends fix the number of teams per group at 2. The waypoints remain random within 2..5,
    // both ends included.
    spawner->teamCountFrom = spawner->teamCountTo = 2;
    spawner->spawnIndexFrom = 2;
    spawner->spawnIndexTo = 5;
    spawner->spawnCount = 2;
    spawner->GenerateMonsterCombatGroups();

    ASSERT_EQ(spawner->actionConfigs.size(), 2u);
    ASSERT_EQ(spawner->monsterCombatGroups.size(), 2u);
    const auto& first = *spawner->actionConfigs[0];
    const auto& second = *spawner->actionConfigs[1];
    // Two distinct waypoints in rising order, whatever the draw: the first can be at most 4 and
    // the second at least 3.
    EXPECT_LT(first.waypointIndex, second.waypointIndex);
    EXPECT_GE(first.waypointIndex, 2);
    EXPECT_LE(second.waypointIndex, 5);
    // Triggers and groups are made in pairs at the same index, joined by the combat id, through
    // which the battle later finds its monsters.
    EXPECT_EQ(first.combatId, spawner->monsterCombatGroups[0].combatId);
    EXPECT_EQ(second.combatId, spawner->monsterCombatGroups[1].combatId);
    EXPECT_NE(first.combatId, second.combatId);

    auto* root = SceneObject::FindByName("TriggerActions");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"TriggerAction" + std::to_string(first.waypointIndex),
                                                           "TriggerAction" + std::to_string(second.waypointIndex)}));
    TriggerAction* trigger = first.triggerAction.Get();
    ASSERT_NE(trigger, nullptr);
    // Compared by address: the trigger shares the record, so a later change to the record is seen
    // by the trigger too.
    EXPECT_EQ(trigger->actionConfig.get(), &first) << "the trigger acts on the spawner's own record";
    // Path positions count in waypoints, so a whole number is exactly a waypoint.
    EXPECT_EQ(trigger->gameObject()->Position(), path->EvaluatePosition(static_cast<float>(first.waypointIndex)));
    ASSERT_NE(trigger->vfx, nullptr);
    EXPECT_EQ(trigger->vfx->Name(), "CombatFlag");
    EXPECT_EQ(trigger->vfx->localScale, (Vector3{0.5f, 0.5f, 0.5f}));
    auto* collider = trigger->gameObject()->GetComponent<platform::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(collider->size, (Vector3{4, 4, 4}));

    // The line-up lookups answer the generated group and its teams.
    const MonsterCombatGroup* group = spawner->GetMonsterCombatGroup(first.combatId);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->teamIds.size(), 2u);
    for (int teamId : group->teamIds) EXPECT_NE(spawner->GetMonsterSpawnTeam(teamId), nullptr);
    // The two groups have ids of their own, neither of them 100 higher, so the lookup finds
    // nothing and returns null.
    EXPECT_EQ(spawner->GetMonsterCombatGroup(first.combatId + 100), nullptr);

    spawner->InitTriggers();
    EXPECT_FALSE(trigger->gameObject()->ActiveSelf()) << "combat triggers wait to be revealed";
    // Revealed by waypoint index and through the static entry point, without naming the spawner.
    LevelMap::PresentTriggers({first.waypointIndex});
    EXPECT_TRUE(trigger->gameObject()->ActiveSelf());
    controller->Startup();
    // 120 steps of 0.05 s are 6 s, enough for the cart to reach the revealed trigger. The list
    // must hold exactly one id: a second request, from the same trigger or the hidden one, would
    // fail here.
    Step(120, 0.05f);
    EXPECT_EQ(spy->requested, (std::vector<int>{first.combatId}))
        << "the revealed trigger's box stops the cart and asks for its battle; the hidden one does nothing";
    EXPECT_NEAR(cart->position, static_cast<float>(first.waypointIndex), 0.11f);
}

TEST_F(LevelAuthoring, RegeneratingReplacesTheRangesTriggersAndKeepsTheGroups) {
    spawner->Generate10MonsterSpawnTeams();
    // A trigger on waypoint 7, beyond the range 0..6 used below, so regeneration has to leave it
    // alone.
    auto outside = Authored(7, TriggerType::Talk);
    outside->GenerateTrigger();
    spawner->actionConfigs.push_back(outside);
    spawner->spawnIndexFrom = 0;
    spawner->spawnIndexTo = 6;
    spawner->spawnCount = 3;
    spawner->GenerateMonsterCombatGroups();
    // Weak links turn false once their target is destroyed, so they can be tested after the
    // triggers are gone.
    std::vector<platform::Weak<TriggerAction>> before;
    for (const auto& c : spawner->actionConfigs)
        if (c->triggerType == TriggerType::Combat) before.push_back(c->triggerAction);
    ASSERT_EQ(before.size(), 3u);

    spawner->GenerateMonsterCombatGroups();
    // Three old groups and three new ones. The trigger records are the outside one plus three new
    // ones, four in all, with the kept record in front.
    EXPECT_EQ(spawner->monsterCombatGroups.size(), 6u) << "groups stay; only triggers in the range are replaced";
    EXPECT_EQ(spawner->actionConfigs.size(), 4u);
    EXPECT_EQ(spawner->actionConfigs[0], outside);
    for (const auto& old : before) EXPECT_FALSE(old) << "the old trigger objects are destroyed";
    // A set drops duplicates, so six entries mean six different ids across both runs.
    std::set<int> ids;
    for (const auto& g : spawner->monsterCombatGroups) ids.insert(g.combatId);
    EXPECT_EQ(ids.size(), 6u) << "every group has its own combat id";

    struct Refused {
        int from, to, count;
    };
    // 0..6 has 7 waypoints and cannot hold 8 distinct ones; 5..2 runs backwards. The check must
    // come before the old triggers are cleared, as the counts are still 4 and 6 afterwards.
    for (Refused r : {Refused{0, 6, 8}, Refused{5, 2, 1}}) {
        spawner->spawnIndexFrom = r.from;
        spawner->spawnIndexTo = r.to;
        spawner->spawnCount = r.count;
        spawner->GenerateMonsterCombatGroups();
        EXPECT_EQ(spawner->actionConfigs.size(), 4u) << r.from << ".." << r.to << " x" << r.count;
        EXPECT_EQ(spawner->monsterCombatGroups.size(), 6u);
    }

    // This spawner belongs to no scene object and has no teams. It must stop with a warning that
    // asks for monster teams to be generated first.
    Spawner empty;
    platform::LogCapture log;
    empty.GenerateMonsterCombatGroups();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "monsterSpawnTeams数量为0。请先生成怪物小队"));
}

TEST_F(LevelAuthoring, TeamsTakeFreshIdsAndDrawnMemberCounts) {
    spawner->monsterSpawnTeams = {{1, {}}, {2, {}}};
    EXPECT_EQ(spawner->GenerateNewTeamId(), 3) << "ids in use are skipped";
    spawner->monsterSpawnTeams.push_back({5, {}});
    // The counter is advanced before use: 4 goes to 5, which is taken, so 6 is returned.
    spawner->teamIdCounter = 4;
    EXPECT_EQ(spawner->GenerateNewTeamId(), 6);

    // A fixed seed makes the 200 draws the same on every run.
    platform::Random::InitState(7);
    std::set<int> counts;
    for (int i = 0; i < 200; ++i) {
        MonsterSpawnTeam team = spawner->GenerateMonsterSpawnTeam();
        counts.insert(static_cast<int>(team.monsters.size()));
        for (size_t seat = 0; seat < team.monsters.size(); ++seat) {
            // Seats are handed out in order from 0, so a generated team has no two members on one
            // seat.
            EXPECT_EQ(team.monsters[seat].seat, static_cast<int>(seat));
            EXPECT_EQ(team.monsters[seat].id, 1);
            EXPECT_EQ(team.monsters[seat].lv, 1);
        }
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4})) << "the inclusive range 1..4";
}

TEST_F(LevelAuthoring, RevealOfAWaypointWithoutTriggerWarnsAndRevealsTheRest) {
    auto shown = Authored(3, TriggerType::Talk);
    // A talk trigger would not wait by itself; this setting makes InitTriggers hide it.
    shown->presentType = PresentType::BeTriggered;
    shown->GenerateTrigger();
    auto bare = Authored(4, TriggerType::Talk);  // never generated: no trigger object
    spawner->actionConfigs = {shown, bare};
    spawner->InitTriggers();
    // Must hold first, or the later check for a visible trigger would prove nothing.
    ASSERT_FALSE(shown->triggerAction->gameObject()->ActiveSelf());
    platform::LogCapture log;
    // The good waypoint comes last: 9 has no record and 4 has a record without an object, and
    // stopping at either would leave 3 hidden. The two warnings differ in whether a record is
    // printed after the colon.
    spawner->PresentTriggers({9, 4, 3});
    EXPECT_TRUE(shown->triggerAction->gameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "PresentTriggers, waypointIndex: 9 actionConfig: "));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "PresentTriggers, waypointIndex: 4 actionConfig: TriggerActionConfig"));
}

TEST_F(LevelAuthoring, PortalPastThePathsEndMovesToTheLastWaypointWithItsEffects) {
    // Waypoints run from 0 to 7, so 12 is brought down to 7 and the record is rewritten. The
    // object's name and the portal's start index follow the corrected value.
    auto config = Authored(12, TriggerType::Portal);
    config->portal.portalDestIndex = 2;
    config->portal.portalColor = PortalColor::Purple;
    config->GenerateTrigger();
    EXPECT_EQ(config->waypointIndex, 7);
    EXPECT_EQ(config->portal.portalStartIndex, 7);
    TriggerAction* trigger = config->triggerAction.Get();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->gameObject()->Name(), "TriggerAction7");
    EXPECT_EQ(trigger->gameObject()->Position(), (Vector3{70, 0, 0}));
    const PortalTemplate& fx = config->portal.templateInstance;
    ASSERT_NE(fx.vfxPortalDestZone, nullptr);
    // The zone is a child of the trigger at x = 70 but has to lie on waypoint 2 at x = 20, so its
    // local x is 20 − 70 = −50. It is raised by 0.05 above the track.
    EXPECT_EQ(fx.vfxPortalDestZone->localPosition, (Vector3{-50, 0.05f, 0}));
    EXPECT_EQ(fx.vfxPortalOpen->localScale, (Vector3{0.6f, 0.6f, 0.6f}));
    EXPECT_TRUE(fx.vfxPortalOpen->ActiveSelf()) << "the portal is presented once built";
    EXPECT_TRUE(fx.vfxPortalDestZone->ActiveSelf()) << "its zone shows at once unless it waits for the jump";
    EXPECT_FALSE(fx.vfxPortalIdle->ActiveSelf());
    // 11 steps of 0.05 s are 0.55 s; by then the opening effect has given way to the idle one.
    Step(11, 0.05f);
    EXPECT_FALSE(fx.vfxPortalOpen->ActiveSelf());
    EXPECT_TRUE(fx.vfxPortalIdle->ActiveSelf());

    config->UpdateTrigger();
    // Four effects, as after the first build. Without emptying the object there would be eight.
    EXPECT_EQ(trigger->gameObject()->ChildCount(), 4u) << "a rebuild empties the object first";
    EXPECT_EQ(config->triggerAction.Get(), trigger) << "and keeps the same trigger";
    config->RemoveTrigger();
    EXPECT_FALSE(config->wasTriggerActionGenerated());
    // An update needs an existing trigger, so calling it on a removed one changes nothing.
    config->UpdateTrigger();
    EXPECT_FALSE(config->wasTriggerActionGenerated()) << "an update builds nothing that was removed";
}

TEST_F(LevelAuthoring, MarkersByTypeAndColour) {
    struct Case {
        TriggerType type;
        PickType pick;
        ColorEnum color;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {TriggerType::WillTrigger, PickType::None, ColorEnum::Blue, {"WillFlag"}},
        {TriggerType::Talk, PickType::None, ColorEnum::Blue, {"TalkFlag"}},
        {TriggerType::Pick, PickType::Equip, ColorEnum::Red, {"RedEquip"}},
        {TriggerType::Pick, PickType::Buff, ColorEnum::Red, {"RedBuff"}},
        {TriggerType::Pick, PickType::Equip, ColorEnum::Green, {}},  // a colour without templates
        {TriggerType::Event, PickType::None, ColorEnum::Blue, {}},
    };
    int waypoint = 0;
    for (const Case& c : cases) {
        // Every case gets a waypoint of its own, 0 to 5; the trigger below takes 6.
        auto config = Authored(waypoint++, c.type);
        config->pick.pickType = c.pick;
        config->pick.color = c.color;
        config->GenerateTrigger();
        EXPECT_EQ(ChildNames(*config->triggerAction->gameObject()), c.children) << static_cast<int>(c.type);
    }
    auto pick = Authored(6, TriggerType::Pick);
    pick->pick.color = ColorEnum::Red;
    // Creates the trigger object if there is none and places it, without dressing it.
    pick->UpdateWaypoint();
    EXPECT_EQ(pick->triggerAction->gameObject()->ChildCount(), 0u) << "a waypoint update builds no markers";
    // Called directly, this builds both effects at the given offset, whatever the pick type. A
    // generated trigger shows just the one that fits its type.
    auto both = TriggerActionTemplate::BuildPickTemplate(*pick->triggerAction.Get(), templ->pickTemplate, {0, 1, 0}, 2);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->vfxEquip->Name(), "RedEquip");
    EXPECT_EQ(both->vfxBuff->localPosition, (Vector3{0, 1, 0}));
    pick->pick.color = ColorEnum::Yellow;
    // A colour without an entry gives an empty result, so callers have to test it before use.
    EXPECT_FALSE(TriggerActionTemplate::BuildPickTemplate(*pick->triggerAction.Get(), templ->pickTemplate, {}, 1));

    auto reveal = Authored(1, TriggerType::WillTrigger);
    reveal->CheckWillTrigger();
    EXPECT_TRUE(reveal->willTrigger);
}

TEST(LineUpGenerator, DistinctTeamsGiveUpAfterTenSpareAttempts) {
    platform::LogCapture log;
    GenerateCombatMonsters generator;
    // The last pool holds the single monster 42, so with one member per team each draw gives the
    // same team and the second wanted team can never be found.
    generator.monsterIds = {{1, 2}, {42}};
    generator.monsterIdsIndex = 5;  // past the end: the last pool
    generator.monsterCountFrom = generator.monsterCountTo = 1;
    generator.genertateTeamCount = 2;
    generator.GenerateMonsterSpawnTeams();
    ASSERT_EQ(generator.monsterTeamsGenertated.size(), 1u);
    EXPECT_EQ(generator.monsterTeamsGenertated[0].monsters[0].id, 42);
    // Two wanted plus ten spare attempts. An id is used up even by an attempt that is thrown away,
    // so ids may have gaps.
    EXPECT_EQ(generator.teamIdCounter, 12) << "twelve attempts";
    EXPECT_TRUE(log.Contains("参数有问题"));

    // The first append creates the list of sub-lists and fills entry 0. The second finds the same
    // members already there and adds nothing.
    generator.AppendMonsterSpawnTeams();
    ASSERT_TRUE(generator.monsterSpawnTeamsList);
    EXPECT_EQ(generator.monsterSpawnTeamsList->size(), 1u);
    EXPECT_EQ(generator.MonsterTeamsIndex, 0);
    generator.AppendMonsterSpawnTeams();
    EXPECT_EQ(generator.monsterSpawnTeams.size(), 1u) << "a team already listed is not appended again";
    EXPECT_TRUE(log.Contains("AppendMonsterSpawnTeams CheckTeamMemberSame teamSame"));

    generator.monsterIds = {{7, 8, 9}};
    generator.monsterCountFrom = 3;
    generator.monsterCountTo = 3;
    generator.monsterLvFrom = 2;
    generator.monsterLvTo = 5;
    generator.genertateTeamCount = 3;
    // Entry 0 is the only one so far. Appending adds entry 1 and moves the index from 4 to the
    // entry actually made.
    generator.MonsterTeamsIndex = 4;  // no such sub-list: a new one is made
    generator.GenerateMonsterSpawnTeams();
    ASSERT_EQ(generator.monsterTeamsGenertated.size(), 3u);
    for (const auto& team : generator.monsterTeamsGenertated)
        for (const auto& m : team.monsters) {
            EXPECT_TRUE(m.id >= 7 && m.id <= 9);
            EXPECT_TRUE(m.lv >= 2 && m.lv <= 5);
        }
    generator.AppendMonsterSpawnTeams();
    EXPECT_EQ(generator.MonsterTeamsIndex, 1);
    EXPECT_EQ((*generator.monsterSpawnTeamsList)[1].size(), 3u);

    // Each group wants 4 teams while the sub-list has 3, so a team may be drawn more than once.
    generator.teamCountFrom = generator.teamCountTo = 4;
    generator.spawnCount = 2;
    generator.GenerateMonsterCombatGroups();
    ASSERT_EQ(generator.monsterCombatGroups.size(), 2u);
    std::set<int> subList;
    for (const auto& t : (*generator.monsterSpawnTeamsList)[1]) subList.insert(t.teamId);
    for (const auto& group : generator.monsterCombatGroups) {
        EXPECT_EQ(group.teamIds.size(), 4u);
        for (int id : group.teamIds) EXPECT_TRUE(subList.contains(id)) << "teams come from the current sub-list";
    }
    // Unlike appending, generating groups makes no new sub-list for a bad index: it warns and
    // leaves the two groups as they were.
    generator.MonsterTeamsIndex = 9;
    generator.GenerateMonsterCombatGroups();
    EXPECT_EQ(generator.monsterCombatGroups.size(), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "MonsterTeamsIndex: 9"));
}

TEST(LineUpGenerator, SameTeamsMatchMemberForMemberInAnyOrder) {
    // Members are written as id, level, seat. The differing team ids do not count, and neither
    // does the order of members.
    MonsterSpawnTeam a{1, {{5, 1, 0}, {6, 2, 1}}};
    MonsterSpawnTeam reordered{2, {{6, 2, 1}, {5, 1, 0}}};
    // The ids and levels are the same but the seats are exchanged, which makes it another team.
    // The shorter team is fully contained in the first, so the sizes must be compared too.
    MonsterSpawnTeam otherSeat{3, {{5, 1, 1}, {6, 2, 0}}};
    MonsterSpawnTeam shorter{4, {{5, 1, 0}}};
    EXPECT_TRUE(GenerateCombatMonsters::CheckTeamMemberSame(a, reordered));
    EXPECT_FALSE(GenerateCombatMonsters::CheckTeamMemberSame(a, otherSeat));
    EXPECT_FALSE(GenerateCombatMonsters::CheckTeamMemberSame(a, shorter));
}

TEST_F(LevelAuthoring, SegmentsCountTheTracksWaypointsAndLogTheValuesTheBusCarries) {
    auto* segment = NewObject("segments")->AddComponent<LevelSegment>();
    segment->segments = {{0, 3}, {3, 7}};
    // The count is that of the track, waypoints 0 to 7, and not a sum over the segments, which
    // meet at 3.
    EXPECT_EQ(segment->WaypointsCount(), 8);
    {
        // The inner scope ends this capture before the next begins, so the second one sees only
        // the later message.
        platform::LogCapture log;
        Messenger::Broadcast(LevelSegment::SegmentValueChanged, 5);
        EXPECT_TRUE(log.Contains("segment: 5"));
    }
    // The component has to take its listener off the bus when it ends; otherwise the next
    // broadcast would call into a destroyed object.
    SceneObject::DestroyImmediate(segment->gameObject());
    platform::LogCapture log;
    Messenger::Broadcast(LevelSegment::SegmentValueChanged, 6);
    EXPECT_FALSE(log.Contains("segment: 6")) << "the listener went with the component";
}

TEST_F(LevelAuthoring, ANewerSpawnerReplacesTheOlderAndItsEndClearsTheInstance) {
    EXPECT_EQ(Spawner::Instance(), spawner);
    // Taken now, because the old spawner itself is destroyed during the step while its object
    // stays and can still be asked.
    SceneObject* olderObject = spawner->gameObject();
    auto* newer = NewObject("Spawner 2")->AddComponent<Spawner>();
    EXPECT_EQ(Spawner::Instance(), newer);
    // The instance changes as soon as the newer spawner is added, but the older component is gone
    // only after a step.
    Step();
    EXPECT_EQ(olderObject->GetComponent<Spawner>(), nullptr) << "the older component is destroyed";
    // The end of the older spawner must not clear an instance that already belongs to the newer
    // one.
    EXPECT_EQ(Spawner::Instance(), newer);
    SceneObject::DestroyImmediate(newer->gameObject());
    EXPECT_EQ(Spawner::Instance(), nullptr);
}

}  // namespace
}  // namespace game::test
