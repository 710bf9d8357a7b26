/*
 * Writes level scenes as JSON text, feeds them to the scene loader and checks the objects and
 * components that come out. The fixture tests go the whole way: text to a temporary file, a
 * registered scene, an asynchronous load driven by the main loop, then lookups by object name and
 * driven frames. The last test skips scenes and frames: it parses one component at a time as a
 * template and inspects the prototype, then feeds in bad settings and looks for the field's name
 * in the error. In the fixture tests Load must come first, since the names resolve to objects of
 * the loaded scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TrackWorld.h"
#include "battle/level/Battleground.h"
#include "battle/level/CameraController.h"
#include "battle/level/GenerateCombatMonsters.h"
#include "battle/level/LevelSegment.h"
#include "battle/level/ObjectNames.h"
#include "battle/level/Spawner.h"
#include "battle/level/TerrainGrid.h"
#include "platform/assets/AssetDataError.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/assets/Template.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/SceneManager.h"

namespace game::test {
namespace {

using platform::SceneObject;

// Finds inactive objects too: the tests get TriggerAction5 and Tiles this way while they are
// hidden. Callers use the result without a null check, so a name passed here has to match one in
// the scene text exactly.
SceneObject* Named(const std::string& name) { return ObjectNames::Find(name); }

// A level scene read from a file the test writes, with the combat request spied on.
class LevelSceneFile : public CombatFixture {
protected:
    // The spy goes in after the base set-up and before a scene is loaded, so a combat request
    // raised by a trigger during the test's frames ends up in spy->requested.
    void SetUp() override {
        CombatFixture::SetUp();
        Port<CombatRequestPort>::Install(spy);
    }
    // Takes the inside of the objects array, comma-separated and without the outer brackets, which
    // are added here. The file must be written and registered before the load, which finds it by
    // the scene name. The load is asynchronous and advances only as the main loop is driven.
    // ASSERT_TRUE needs a function returning void, so results are read through Named or the
    // singletons instead.
    void Load(const std::string& objects) {
        data.Write("Scenes/Level.scene.json", R"({"objects": [)" + objects + "]}");
        platform::SceneFile::Register("Level", data.Path("Scenes/Level.scene.json"));
        auto load = platform::SceneManager::LoadSceneAsync("Level");
        ASSERT_TRUE(platform::MainLoop::RunUntilDone(load, 2, 1.0f / 60));
        // One frame of 0.05 s passes before the test body looks at the scene.
        Step();
    }
    // Drives whole frames of fixed length, so elapsed time is exact arithmetic: 10 frames of 0.05
    // s are 0.5 s. Nothing depends on the wall clock.
    static void Step(int frames = 1, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) platform::MainLoop::Step(dt);
    }

    // Belongs to the fixture, which gtest builds anew for each test, so both scenes can use the
    // same file name and the name "Level".
    testdata::TempDataFolder data;
    // Shared with the port: the port hands requests to the same object that the test reads
    // afterwards.
    std::shared_ptr<CombatSpy> spy = std::make_shared<CombatSpy>();
};

// The track of the track tests, with the controller listed before its cart and path: eight
// waypoints 10 apart along x, a combat trigger at waypoint 2 that hides a gate and reveals the
// trigger at waypoint 5, which the spawner hides at the start.
constexpr const char* TrackScene = R"(
    {"name": "Level", "components": [
        {"kind": "DollyTrackController", "settings": {"speed": 2, "loopCount": 3}},
        {"kind": "LevelSegment", "settings": {"segments": [{"startIndex": 0, "endIndex": 3}, {"startIndex": 3, "endIndex": 7}]}},
        {"kind": "Spawner", "settings": {"actionConfigs": ["TriggerAction2", "TriggerAction5"]}}]},
    {"name": "Cart", "components": [{"kind": "DollyCart", "settings": {"path": "Track"}},
                                    {"kind": "Tag", "settings": {"tag": "Player"}}]},
    {"name": "Track", "components": [{"kind": "SmoothPath", "settings": {"waypoints":
        [[0, 0, 0], [10, 0, 0], [20, 0, 0], [30, 0, 0], [40, 0, 0], [50, 0, 0], [60, 0, 0], [70, 0, 0]]}}]},
    {"name": "Gate"},
    {"name": "TriggerAction2", "transform": {"position": [20, 0, 0]}, "components": [{"kind": "TriggerAction", "settings": {
        "size": [4, 4, 4], "actionConfig": {"waypointIndex": 2, "triggerType": 4, "combatId": 501,
        "willTrigger": true, "willTriggerWaypointList": [5],
        "willActiveInactive": true, "activeState": 2, "activeInactiveList": ["Gate"]}}}]},
    {"name": "TriggerAction5", "transform": {"position": [50, 0, 0]}, "components": [{"kind": "TriggerAction", "settings": {
        "size": [4, 4, 4], "actionConfig": {"waypointIndex": 5, "presentType": 1, "triggerType": 3}}}]})";

// Follows the cart along the track by counted frames. At 2 waypoints a second and 0.05 s a frame
// it covers 0.1 waypoint, or 1 unit of x, per frame. The trigger's centre at x = 20 is therefore
// reached on frame 20 after Startup.
TEST_F(LevelSceneFile, TrackFromTheFileRunsToItsCombatTriggerWhichFiresAsAuthored) {
    Load(TrackScene);
    DollyTrackController* track = LevelMap::dollyTrackController();
    ASSERT_NE(track, nullptr) << "the controller found its cart and the cart its path";
    EXPECT_EQ(track->TotalWaypointCount(), 8);
    EXPECT_EQ(track->loopCount, 3);
    auto* segments = Named("Level")->GetComponent<LevelSegment>();
    ASSERT_EQ(segments->segments.size(), 2u);
    EXPECT_EQ(segments->segments[1].startIndex, 3);
    EXPECT_EQ(segments->segments[1].endIndex, 7);
    // The two segments share waypoint 3 and the last ends at index 7, so indexes 0 to 7 give 8
    // waypoints, the same as the path's own count.
    EXPECT_EQ(segments->WaypointsCount(), 8);
    // Fetched while hidden and kept, so the last check looks at the same object once the first
    // trigger has fired.
    SceneObject* later = Named("TriggerAction5");
    EXPECT_FALSE(later->ActiveSelf()) << "revealed later, so hidden at the start";
    ASSERT_EQ(Spawner::Instance()->actionConfigs.size(), 2u);

    SceneObject* cart = Named("Cart");
    // The cart has not moved during Load's frames; the distances below count from this call.
    track->Startup();
    Step(10, 0.05f);
    EXPECT_NEAR(cart->Position().x, 10.0f, 1e-3) << "2 waypoints a second for 0.5 s";
    // 19 frames in total put the cart at x = 19, one unit short of the centre but already inside
    // the 4-unit box around x = 20.
    Step(9, 0.05f);
    EXPECT_TRUE(Named("TriggerAction2")->GetComponent<TriggerAction>()->isTriggering);
    // Without the pause, 22 frames would carry the cart to x = 22. The run stops at the centre,
    // and the combat request has not been sent yet.
    Step(3, 0.05f);
    EXPECT_FALSE(track->isRunning()) << "paused at the trigger's centre";
    EXPECT_TRUE(spy->requested.empty());
    // The request follows within these 0.25 s. Exactly one entry is expected, so a trigger firing
    // again on a later frame would fail here.
    Step(5, 0.05f);
    EXPECT_EQ(spy->requested, (std::vector<int>{501}));
    EXPECT_FALSE(Named("Gate")->ActiveSelf()) << "the named gate is hidden by the action";
    EXPECT_TRUE(later->ActiveSelf()) << "the trigger's list is revealed";
}

// The board, its camera views and the grid overlay, placed from a file.
TEST_F(LevelSceneFile, BoardCameraAndGridTakeTheirSizesAndNamedObjects) {
    Load(R"(
        {"name": "Board", "components": [{"kind": "Battleground", "settings": {"UnitSize": 1, "Row": 3, "Col": 4, "ColSpacing": 0.5}},
            {"kind": "CameraController", "settings": {"battlegroundCameraPlaceholder": "BoardView",
                "battlegroundList": ["Tiles"], "combatStageList": ["Seats"]}}]},
        {"name": "BoardView", "transform": {"position": [1, 9, -4]}},
        {"name": "Tiles", "active": false},
        {"name": "Seats"},
        {"name": "Rig", "components": [{"kind": "VirtualCamera"}]},
        {"name": "Overlay", "components": [{"kind": "TerrainGrid", "settings": {"cellSize": 2, "gridWidth": 3, "gridHeight": 2}}]})");
    Battleground* board = Battleground::Instance();
    ASSERT_NE(board, nullptr);
    // The column comes first, then the row. With 4 columns and 3 rows, (3, 2) is the last cell,
    // and row 3 is already outside and gives null.
    EXPECT_NE(board->GetDecalUnit(3, 2), nullptr);
    EXPECT_EQ(board->GetDecalUnit(0, 3), nullptr) << "three rows";
    EXPECT_FLOAT_EQ(board->Cell2World(0, 0).x, -3.0f) << "steps of 1.5 from column 2";

    // Tiles starts hidden and Seats shown in the file, so both checks below see a real change: the
    // board's list is switched on and the combat stage's list off.
    board->cameraController()->Snap2BattlegroundView();
    EXPECT_TRUE(Named("Tiles")->ActiveSelf());
    EXPECT_FALSE(Named("Seats")->ActiveSelf());
    EXPECT_FLOAT_EQ(Named("Rig")->Position().y, 9.0f) << "the virtual camera takes the view's pose";

    auto* grid = Named("Overlay")->GetComponent<TerrainGrid>();
    // 3 by 2 cells make 6, while heights belong to the corners: (3 + 1) * (2 + 1) = 12. Vertex 1
    // along x lies one cell size, 2, from the origin.
    EXPECT_EQ(grid->Cells().size(), 6u);
    EXPECT_EQ(grid->Heights().size(), 12u);
    EXPECT_FLOAT_EQ(grid->MeshVertex(1, 0).x, 2.0f);
}

// Every level kind a scene file may name, with its settings read; bad settings name the field.
TEST(LevelKindsTest, EveryLevelKindLoadsByNameWithItsSettings) {
    struct Case {
        const char* kind;
        // JSON text pasted unquoted into the component node, so it must be a complete object; "{}"
        // stands for no settings.
        const char* settings;
        // Receives the base type and casts down. A reference cast to the wrong kind throws
        // std::bad_cast, which fails the test; where no setting is read, a pointer cast is
        // compared with null.
        std::function<void(platform::Component&)> check;
    };
    // Spawner has two rows because its teams can be listed outright or described by an index
    // range. A waypoint may leave out its third number, as [3, 4] does, but a single number is
    // refused in the bad table below.
    const std::vector<Case> cases = {
        {"SmoothPath", R"({"waypoints": [[0, 1, 2], [3, 4]]})",
         [](auto& c) { EXPECT_EQ(dynamic_cast<platform::SmoothPath&>(c).waypoints.size(), 2u); }},
        {"DollyCart", R"({"position": 1.5, "speed": 2})",
         [](auto& c) { EXPECT_EQ(dynamic_cast<platform::DollyCart&>(c).position, 1.5f); }},
        {"Tag", R"({"tag": "Player"})", [](auto& c) { EXPECT_EQ(dynamic_cast<platform::Tag&>(c).tag, "Player"); }},
        {"TriggerVolume", R"({"size": [2, 3, 4], "repeat": false})",
         [](auto& c) { EXPECT_FALSE(dynamic_cast<platform::TriggerVolume&>(c).repeat); }},
        {"VirtualCamera", "{}", [](auto& c) { EXPECT_NE(dynamic_cast<platform::VirtualCamera*>(&c), nullptr); }},
        {"DollyTrackController", R"({"startupPosition": 2, "speed": 1.5})",
         [](auto& c) { EXPECT_EQ(dynamic_cast<DollyTrackController&>(c).speed, 1.5f); }},
        {"LevelSegment", R"({"segments": [{"startIndex": 1, "endIndex": 4}]})",
         [](auto& c) { EXPECT_EQ(dynamic_cast<LevelSegment&>(c).segments.at(0).endIndex, 4); }},
        {"TriggerAction", R"({"actionConfig": {"triggerType": 8, "isTriggerPauseInCentre": true,
            "pick": {"pickId": 7, "pickType": 1, "color": 3},
            "portal": {"portalStartIndex": 1, "portalDestIndex": 6, "portalPrepareTime": 0.25, "triggerPresentPortalDest": true}}})",
         [](auto& c) {
             // Enumerations are written as numbers in the file: 8 reads as Portal and 3 as Red.
             // The nested pick and portal objects are read along with the outer config.
             const auto& config = *dynamic_cast<TriggerAction&>(c).actionConfig;
             EXPECT_EQ(config.triggerType, TriggerType::Portal);
             EXPECT_EQ(config.pick.color, ColorEnum::Red);
             EXPECT_EQ(config.portal.portalDestIndex, 6);
             EXPECT_EQ(config.portal.portalPrepareTime, 0.25f);
             EXPECT_TRUE(config.portal.triggerPresentPortalDest);
         }},
        {"Spawner", R"({"monsterSpawnTeams": [{"teamId": 4, "monsters": []}]})",
         [](auto& c) { EXPECT_NE(dynamic_cast<Spawner&>(c).GetMonsterSpawnTeam(4), nullptr); }},
        {"Spawner", R"({"spawnIndexFrom": 10, "spawnIndexTo": 19, "spawnCount": 3})",
         [](auto& c) { EXPECT_EQ(dynamic_cast<Spawner&>(c).spawnIndexTo, 19); }},
        {"GenerateCombatMonsters", R"({"monsterIds": [[1, 2], [7]], "monsterLvTo": 5, "genertateTeamCount": 2, "monsterCountTo": 2})",
         [](auto& c) {
             auto& generator = dynamic_cast<GenerateCombatMonsters&>(c);
             // The inner lists may differ in length; a flat list such as [1] is rejected further
             // down.
             EXPECT_EQ(generator.monsterIds, (std::vector<std::vector<int>>{{1, 2}, {7}}));
             EXPECT_EQ(generator.monsterLvTo, 5);
             EXPECT_EQ(generator.monsterCountTo, 2);
         }},
        {"DecalCtl", R"({"UnitWidth": 1, "Col": 3})", [](auto& c) { EXPECT_EQ(dynamic_cast<DecalCtl&>(c).Col, 3); }},
        {"Battleground", R"({"Row": 9, "MaxOuterCount": 3, "RowSpacing": 0.1})",
         [](auto& c) { EXPECT_EQ(dynamic_cast<Battleground&>(c).MaxOuterCount, 3); }},
        {"CameraController", R"({"combatStageCameraPlaceholder": "Seats"})",
         [](auto& c) { EXPECT_NE(dynamic_cast<CameraController*>(&c), nullptr); }},
        {"TerrainGrid", R"({"yOffset": 0.25, "gridWidth": 12})",
         [](auto& c) { EXPECT_EQ(dynamic_cast<TerrainGrid&>(c).gridWidth, 12); }},
        {"DecalUnit", "{}", [](auto& c) { EXPECT_NE(dynamic_cast<DecalUnit*>(&c), nullptr); }},
        {"FlareUnit", "{}", [](auto& c) { EXPECT_NE(dynamic_cast<FlareUnit*>(&c), nullptr); }},
    };
    for (const Case& c : cases) {
        // Adds the kind to failure messages from this pass, as the checks in the lambdas do not
        // mention it.
        SCOPED_TRACE(c.kind);
        const std::string node = std::string(R"({"components": [{"kind": ")") + c.kind + R"(", "settings": )" +
                                 c.settings + "}]}";
        auto templ = platform::Template::Parse(node, "Level.scene.json", "Level");
        // Fatal on purpose of the next line, which reads element 0.
        ASSERT_EQ(templ->Root().components.size(), 1u);
        c.check(*templ->Root().components[0].prototype);
    }

    // Each row pairs a component with the field path its error must contain. The path reaches into
    // nesting and arrays: the second waypoint is the short one, so the message has to say
    // waypoints[1].
    const std::pair<const char*, const char*> bad[] = {
        {R"({"kind": "TriggerAction", "settings": {"actionConfig": {"triggerType": 9}}})", "actionConfig.triggerType"},
        {R"({"kind": "SmoothPath", "settings": {"waypoints": [[0, 0, 0], [1]]}})", "waypoints[1]"},
        {R"({"kind": "CameraController", "settings": {"battlegroundList": [3]}})", "battlegroundList"},
        {R"({"kind": "GenerateCombatMonsters", "settings": {"monsterIds": [1]}})", "monsterIds"},
    };
    for (auto [component, field] : bad) {
        try {
            platform::Template::Parse(std::string(R"({"components": [)") + component + "]}", "Level.scene.json", "Level");
            // Reached only if the parse did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << component << " was taken";
        } catch (const platform::AssetDataError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace game::test
