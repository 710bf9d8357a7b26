/*
 * Exercises the visible side of a level: the tile board and its coordinate conversions, camera
 * switching between board and stage, the terrain placement grid, mesh combining, and the dealing
 * of tiles ring by ring. Most tests build scene objects in a combat fixture, set the public fields
 * of a component, then step the main loop so that the component starts with those values. The mesh
 * tests have no fixture and reset the world themselves before and after. Boards are also reached
 * through a shared instance, so creating and destroying them changes what other code finds.
 */
#include <gtest/gtest.h>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/level/Battleground.h"
#include "battle/level/CameraController.h"
#include "battle/level/CombineMeshAgent.h"
#include "battle/level/TerrainGrid.h"
#include "battle/ports/HomeHallPort.h"
#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "platform/input/Camera.h"
#include "platform/input/Collider.h"
#include "platform/rig/MeshComponents.h"
#include "platform/rig/Pointer.h"
#include "platform/rig/TexturedMaterial.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"

namespace game::test {
namespace {

using platform::SceneObject;
using platform::Vector3;
using Cell = Battleground::Cell;

class LevelBoard : public CombatFixture {
protected:
    // Size and spacing must be set before the step, because the tiles are built during it from the
    // values found then. The scene owns the board; the returned pointer is good until its object
    // is destroyed.
    Battleground* Board(int rows, int cols, float spacing = 0) {
        auto* board = NewObject("Battleground")->AddComponent<Battleground>();
        board->Row = rows;
        board->Col = cols;
        board->RowSpacing = board->ColSpacing = spacing;
        platform::MainLoop::Step(0.016f);
        return board;
    }
};

struct HomeHallSpy : HomeHallPort {
    int shown = 0;
    void ShowMainUI() override { ++shown; }
};

TEST_F(LevelBoard, TilesStandCentredAndOpenTheHomeHallOnce) {
    auto spy = std::make_shared<HomeHallSpy>();
    Port<HomeHallPort>::Install(spy);
    auto* board = Board(10, 10);
    // The board has already started inside Board(), so the spy can go at once. Uninstalling it
    // before the checks keeps it from staying behind for other tests.
    Port<HomeHallPort>::Uninstall();
    EXPECT_EQ(spy->shown, 1);
    EXPECT_EQ(board->gameObject()->ChildCount(), 100u);
    // A tile is 0.5 wide and its place is 0.5 × (index − count / 2) with whole-number division.
    // For 10 tiles the middle index is 5: index 0 lands at −2.5, index 9 at 2.0, and index 5
    // exactly at the origin.
    EXPECT_EQ(board->GetDecalUnit(0, 0)->gameObject()->localPosition, (Vector3{-2.5f, 0, -2.5f}));
    EXPECT_EQ(board->GetDecalUnit(9, 9)->gameObject()->localPosition, (Vector3{2.0f, 0, 2.0f}));
    EXPECT_EQ(board->GetDecalUnit(5, 5)->gameObject()->localPosition, (Vector3{}));
    EXPECT_EQ(board->GetDecalUnit(3, 7)->x, 3);
    EXPECT_EQ(board->GetDecalUnit(3, 7)->z, 7);
    EXPECT_EQ(board->GetDecalUnit(3, 7)->gameObject()->localScale, (Vector3{0.5f, 0.5f, 0.1f}));
    // Each tile needs a material of its own, or recolouring one would recolour its neighbour too.
    EXPECT_NE(board->GetDecalUnit(0, 0)->Material(), board->GetDecalUnit(0, 1)->Material());
    EXPECT_EQ(board->GetDecalUnit(10, 0), nullptr);
    EXPECT_EQ(Battleground::Instance(), board);
}

TEST_F(LevelBoard, OddBoardIsSymmetricAndEmptyBoardBuildsNothing) {
    auto* odd = Board(9, 9);
    // 9 / 2 gives middle index 4, so the ends lie at 0.5 × (0 − 4) = −2 and 0.5 × (8 − 4) = 2. An
    // odd count balances around the origin where an even one is half a tile off.
    EXPECT_EQ(odd->GetDecalUnit(0, 0)->gameObject()->localPosition, (Vector3{-2.0f, 0, -2.0f}));
    EXPECT_EQ(odd->GetDecalUnit(8, 8)->gameObject()->localPosition, (Vector3{2.0f, 0, 2.0f}));
    auto* none = Board(0, 5);
    EXPECT_EQ(none->gameObject()->ChildCount(), 0u);
    EXPECT_EQ(none->GetDecalUnit(0, 0), nullptr);
}

TEST_F(LevelBoard, CellAndWorldConversions) {
    auto* board = Board(10, 10, 0.1f);
    // Moved after the tiles were built, so the conversion has to use the board's present position
    // and not one remembered from the start.
    board->gameObject()->localPosition = {100, 0, 50};
    struct Case {
        Vector3 world;
        Cell cell;
    };
    // Step 0.6; cell k's centre at 0.6 × (k − 5); it owns (centre − 0.35, centre + 0.25].
    const Case cases[] = {
        {{100, 0, 50}, {5, 5}},            // the board's own origin
        {{100.25f, 0, 50}, {5, 5}},        // upper edge of a tile stays in it
        {{100.3f, 0, 49.7f}, {6, 5}},      // gaps belong to the upper cell
        {{100.6f, 0, 50.6f}, {6, 6}},      // a neighbour's centre
        {{-1000, 0, 1000}, {0, 9}},        // far outside: nearest border cell
        {{1000, 0, -1000}, {9, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(board->World2Cell(c.world), c.cell) << c.world.x << "," << c.world.z;
    for (int x : {0, 3, 9}) {
        // Cell2World answers in the board's own space while World2Cell takes world space, hence
        // the added board position. Column 0 gives 0.6 × (0 − 5) = −3, which is 97 in the world.
        Vector3 local = board->Cell2World(x, 2);
        EXPECT_EQ(board->World2Cell({local.x + 100, 0, local.z + 50}), (Cell{x, 2})) << "round trip of column " << x;
    }
}

TEST_F(LevelBoard, NeighboursInOrderAndNeverOutsideTheBoard) {
    auto* board = Board(10, 10);
    using Cells = std::vector<Cell>;
    // The order is x − 1, z − 1, x + 1, z + 1, with cells outside the board left out. At (0, 0)
    // the first two fall away and (1, 0), (0, 1) remain.
    EXPECT_EQ(board->GetCrossDecalUnitCells(0, 0), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(board->GetCrossDecalUnitCells(9, 9), (Cells{{8, 9}, {9, 8}}));
    EXPECT_EQ(board->GetCrossDecalUnitCells(4, 4), (Cells{{3, 4}, {4, 3}, {5, 4}, {4, 5}}));
    // The eight surrounding cells come row by row: z is the outer loop, x the inner one, and the
    // cell itself is skipped. That puts (3, 3) first and (5, 5) last around (4, 4).
    EXPECT_EQ(board->GetRoundDecalUnitCells(0, 0), (Cells{{1, 0}, {0, 1}, {1, 1}}));
    auto inner = board->GetRoundDecalUnitCells(4, 4);
    ASSERT_EQ(inner.size(), 8u);
    EXPECT_EQ(inner.front(), (Cell{3, 3}));
    EXPECT_EQ(inner.back(), (Cell{5, 5}));
    auto tiles = board->GetRoundDecalUnits(0, 0);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[2], board->GetDecalUnit(1, 1));
    // One cell is already in the list; the corner adds its two neighbours, which makes three.
    Cells owned{{7, 7}};
    board->GetCrossDecalUnitCells(0, 0, owned);
    EXPECT_EQ(owned.size(), 3u) << "the list the caller owns is appended to";
}

TEST_F(LevelBoard, FlareSpawnsOnceAtItsHeightAndHiddenTileShowsAgain) {
    auto* board = Board(4, 4);
    board->flareUnitHeight = 1.5f;
    board->flareUnitTemplate = platform::Template::Parse(
        R"({"name": "Flare", "components": [{"kind": "FlareUnit"}]})", "flare.prefab", "Flare");
    // Height and template have to be set before the first request, since that is when the flare is
    // created. Later requests for the same cell return the stored one.
    auto* flare = board->GetFlareUnit(3, 1);
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(board->GetFlareUnit(3, 1), flare);
    Vector3 tile = board->GetDecalUnit(3, 1)->gameObject()->Position();
    // x and z come from the tile, but y is the board's flare height and not the tile's own.
    EXPECT_EQ(flare->gameObject()->Position(), (Vector3{tile.x, 1.5f, tile.z}));
    EXPECT_EQ(flare->gameObject()->localScale, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(board->GetFlareUnit(4, 1), nullptr);

    auto* tileObject = board->GetDecalUnit(2, 2)->gameObject();
    tileObject->SetActive(false);
    board->SetDecalUnit(2, 2);
    EXPECT_TRUE(tileObject->ActiveSelf());
    board->SetDecalUnit(7, 7);  // outside: ignored
}

TEST_F(LevelBoard, DestroyedBattlegroundNoLongerAnswersAsInstance) {
    // Both boards are alive here and the one started last is the instance. The end of a board may
    // clear the instance only if it still points to that board.
    auto* first = Board(2, 2);
    auto* second = Board(2, 2);
    EXPECT_EQ(Battleground::Instance(), second);
    SceneObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Battleground::Instance(), second) << "an older board's end leaves the newer one";
    SceneObject::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Battleground::Instance(), nullptr);
}

class CameraSwitch : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        boardPose = NewObject("board pose");
        boardPose->localPosition = {0, 10, -5};
        boardPose->localEulerAngles = {45, 0, 0};
        stagePose = NewObject("stage pose");
        stagePose->localPosition = {30, 2, 0};
        board = {NewObject("board a"), NewObject("board b")};
        stage = {NewObject("stage")};
        mainCamera = NewObject("Main Camera");
        // A plain camera is present in every test of this fixture; a virtual camera is added only
        // where a test needs one.
        mainCamera->AddComponent<platform::Camera>();
    }
    // Without lists the controller's two list pointers stay unset, the case of a level that has
    // nothing to show or hide. The step lets the controller start after its fields are filled.
    CameraController* Controller(bool withLists = true) {
        auto* c = NewObject("CameraController")->AddComponent<CameraController>();
        c->battlegroundCameraPlaceholder = boardPose;
        c->combatStageCameraPlaceholder = stagePose;
        if (withLists) {
            c->battlegroundList = &board;
            c->combatStageList = &stage;
        }
        platform::MainLoop::Step(0.016f);
        return c;
    }
    SceneObject* boardPose;
    SceneObject* stagePose;
    SceneObject* mainCamera;
    // The controller is given pointers to these lists, so they live in the fixture and outlast the
    // helper that hands them over.
    std::vector<SceneObject*> board, stage;
};

TEST_F(CameraSwitch, VirtualCameraSnapsToTheBoardAtOnceAndToTheStageAfterItsDelay) {
    auto* rig = NewObject("vcam");
    rig->AddComponent<platform::VirtualCamera>();
    auto* c = Controller();
    c->Snap2CombatStageView();
    // Objects are switched in the same call, without waiting for the camera.
    EXPECT_FALSE(board[0]->ActiveSelf());
    EXPECT_FALSE(board[1]->ActiveSelf());
    EXPECT_TRUE(stage[0]->ActiveSelf());
    // 11 frames of 0.016 s are 0.176 s, still short of the delay; two more make 0.208 s and the
    // camera has moved.
    Frames(11, 0.016f);
    EXPECT_EQ(rig->Position(), (Vector3{})) << "the camera waits 0.2 s";
    Frames(2, 0.016f);
    EXPECT_EQ(rig->Position(), stagePose->Position());

    c->Snap2BattlegroundView();
    EXPECT_EQ(rig->Position(), boardPose->Position());
    // Rotation is taken from the placeholder as well as position.
    EXPECT_EQ(rig->localEulerAngles, (Vector3{45, 0, 0}));
    EXPECT_TRUE(board[1]->ActiveSelf());
    EXPECT_FALSE(stage[0]->ActiveSelf());
    EXPECT_EQ(mainCamera->Position(), (Vector3{})) << "the main camera stays while a rig exists";
}

TEST_F(CameraSwitch, WithoutRigOrListsTheMainCameraMoves) {
    auto* c = Controller(false);
    // With the list pointers unset, the call must still move the camera and leave the board
    // objects as they are.
    c->Snap2BattlegroundView();
    EXPECT_EQ(mainCamera->Position(), boardPose->Position());
    EXPECT_TRUE(board[0]->ActiveSelf());
}

TEST_F(CameraSwitch, BoardForwardsItsViewRequest) {
    auto* c = Controller();
    (void)c;
    auto* ground = NewObject("Battleground")->AddComponent<Battleground>();
    // A board of no cells is enough, because forwarding the view needs no tiles. The board is not
    // handed the controller; it has to find it by itself.
    ground->Row = ground->Col = 0;
    ground->Snap2BattlegroundView();
    EXPECT_EQ(mainCamera->Position(), boardPose->Position());
}

class Terrain : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The grid tells ground from buildings by layer, so the names must be registered before
        // objects are put on layers 8 and 9.
        platform::Layers::Register("Terrain", 8);
        platform::Layers::Register("Buildings", 9);
        auto* ground = NewObject("ground");
        ground->SetLayer(8);
        ground->localPosition = {0, -1, 0};
        ground->AddComponent<platform::Collider>()->size = {1000, 2, 1000};  // top at y = 0
        auto* camera = NewObject("Main Camera");
        camera->AddComponent<platform::Camera>();
        camera->localPosition = {7.3f, 0, 3.2f};
        // The pointer sits in the middle of the viewport, so its ray runs straight along the
        // camera's view.
        platform::Pointer::SetPosition({platform::Camera::ViewportToScreenPoint({0.5f, 0.5f, 0}).x,
                                        platform::Camera::ViewportToScreenPoint({0.5f, 0.5f, 0}).y});
    }
    // The camera looks along +z from the terrain's top, so the pointer ray meets the ground at once:
    // the hit is (7.3, 0, 3.2) and the grid snaps to (2, 0, -2).
    TerrainGrid* Grid() {
        // On the 10 x 10 grid the hit is cut to whole cells and half the grid is taken off: 7 − 5
        // = 2 for x and 3 − 5 = −2 for z, which centres the grid on the pointer.
        auto* grid = NewObject("grid")->AddComponent<TerrainGrid>();
        grid->cellMaterialValid = std::make_shared<platform::Material>("valid");
        grid->cellMaterialInvalid = std::make_shared<platform::Material>("invalid");
        return grid;
    }
};

TEST_F(Terrain, GridSnapsToWholeCellsUnderThePointerAndMarksBuiltCells) {
    auto* hill = NewObject("hill");
    hill->SetLayer(8);
    hill->localPosition = {2, 0, 0};
    hill->AddComponent<platform::Collider>()->size = {0.2f, 3, 0.2f};  // top at 1.5, on corner (0, 5)
    auto* house = NewObject("house");
    house->SetLayer(9);
    // Relative to the grid origin (2, −2) the house stands at (1.5, 3.5), inside cell (1, 3).
    house->localPosition = {3.5f, 0, 1.5f};
    house->AddComponent<platform::Collider>();
    auto* grid = Grid();
    platform::MainLoop::Step(0.016f);
    Vector3 at = grid->gameObject()->Position();
    EXPECT_NEAR(at.x, 2.0f, 1e-4);
    // Cells and corners are counted apart: 10 x 10 cells have 11 x 11 = 121 corners. The size
    // checks are fatal, since the lines below index into the list.
    ASSERT_EQ(grid->Cells().size(), 100u);
    ASSERT_EQ(grid->Heights().size(), 121u);
    EXPECT_NEAR(at.z, -2.0f, 1e-4);
    const int houseZ = 3;  // the house at (3.5, 1.5) stands on cell (1, 3)
    EXPECT_FALSE(grid->IsCellValid(1, houseZ));
    EXPECT_TRUE(grid->IsCellValid(0, houseZ));
    // Cells are stored row by row at x + z × width, so (1, 3) is entry 31.
    auto* built = grid->Cells()[static_cast<size_t>(1 + houseZ * 10)];
    EXPECT_EQ(built->GetComponent<platform::MeshRenderer>()->material, grid->cellMaterialInvalid);
    EXPECT_EQ(grid->Cells()[0]->GetComponent<platform::MeshRenderer>()->material, grid->cellMaterialValid);
    const int hillZ = 2;  // the hill at (2, 0) raises corner (0, 2)
    auto mesh = grid->Cells()[static_cast<size_t>(hillZ * 10)]->GetComponent<platform::MeshFilter>()->mesh;
    // The height under the corner is 1.5 and the offset 0.5, which makes 2.0. Vertices are in the
    // grid's space and not the cell's, so z is 2 here. The opposite corner lies on flat ground and
    // has the offset alone.
    EXPECT_EQ(mesh->vertices[0], (Vector3{0, 2.0f, static_cast<float>(hillZ)})) << "raised corner + yOffset";
    EXPECT_EQ(mesh->vertices[3], (Vector3{1, 0.5f, static_cast<float>(hillZ + 1)}));
    // The two triangles share the edge between vertices 1 and 2.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
}

TEST_F(Terrain, ResizingKeepsTheFirstCellsAndReallocatesCorners) {
    auto* grid = Grid();
    platform::MainLoop::Step(0.016f);
    SceneObject* first = grid->Cells()[0];
    SceneObject* hundredth = grid->Cells()[99];
    // Growing from 100 to 120 cells adds 20 objects behind the existing ones, which are kept by
    // list index.
    grid->gridWidth = 12;
    platform::MainLoop::Step(0.016f);
    EXPECT_EQ(grid->Cells().size(), 120u);
    EXPECT_EQ(grid->Cells()[0], first);
    EXPECT_EQ(grid->Cells()[99], hundredth);
    // The cell count shrinks to 20 × 5 = 100 while the corners grow to 21 × 6 = 126, so the corner
    // array cannot be sized from the change in cells.
    grid->gridWidth = 20;
    grid->gridHeight = 5;
    platform::MainLoop::Step(0.016f);
    EXPECT_EQ(grid->Cells().size(), 100u);
    EXPECT_EQ(grid->Heights().size(), 126u);
    EXPECT_EQ(grid->gameObject()->ChildCount(), 100u) << "the surplus cells are destroyed";
}

TEST(MeshCombiner, TwoChildrenBecomeOneMeshOnTheAtlas) {
    platform::MainLoop::ResetWorld();
    auto* root = SceneObject::Create("props");
    // Builds one triangle with its own mesh, material and square texture. The edge lengths differ
    // between the children, so their places in the atlas differ too.
    auto child = [root](const char* name, Vector3 at, int edge) {
        auto* o = SceneObject::Create(name, root);
        o->localPosition = at;
        auto mesh = std::make_shared<platform::Mesh>(name);
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
        mesh->triangles = {0, 1, 2};
        o->AddComponent<platform::MeshFilter>()->mesh = mesh;
        auto material = std::make_shared<platform::TexturedMaterial>(name);
        material->shader = "Unlit";
        auto texture = std::make_shared<platform::Texture2D>(name);
        texture->width = texture->height = edge;
        material->SetTexture("_MainTex", texture);
        o->AddComponent<platform::MeshRenderer>()->material = material;
        return o;
    };
    auto* a = child("a", {0, 0, 0}, 128);
    auto* b = child("b", {5, 0, 0}, 64);
    auto original = b->GetComponent<platform::MeshFilter>()->mesh;
    root->AddComponent<CombineMeshAgent>()->CombineMesh();

    auto mesh = root->GetComponent<platform::MeshFilter>()->mesh;
    ASSERT_EQ(mesh->vertexCount(), 6);
    // The second child's indices are raised by the first child's 3 vertices: 0, 1, 2 become 3, 4,
    // 5.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Vertex 4 is the second child's vertex 1, (1, 0, 0), moved by that child's offset of 5.
    EXPECT_EQ(mesh->vertices[4], (Vector3{6, 0, 0}));
    // b's texture sits right of a's, 10 pixels apart, on a 1024 atlas scaled to fit 128 + 10 + 64.
    EXPECT_GT(mesh->uv[4].x, mesh->uv[1].x);
    // The first texture takes about 128 of 202 pixels across, so its right edge, once 1, now falls
    // well short of it.
    EXPECT_LT(mesh->uv[1].x, 1.0f);
    // Remapped coordinates must go into a copy: other renderers may use the same mesh with its own
    // texture.
    EXPECT_EQ(original->uv[1], (platform::Vector2{1, 0})) << "the shared source mesh is left alone";
    // The children are switched off, or they would be drawn a second time on top of the combined
    // mesh.
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // The cast gives null for a plain material, so the check after it must be fatal.
    auto material = std::dynamic_pointer_cast<platform::TexturedMaterial>(root->GetComponent<platform::MeshRenderer>()->material);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader, "Unlit");
    EXPECT_EQ(material->GetTexture("_MainTex")->width, 1024);
    platform::MainLoop::ResetWorld();
}

TEST(MeshCombiner, SkinnedChildrenShareBonesByNameAndRaiseTheirIndices) {
    platform::MainLoop::ResetWorld();
    auto* root = SceneObject::Create("hero");
    auto* hip = SceneObject::Create("hip", root);
    auto* hipCopy = SceneObject::Create("hip", root);
    auto* hand = SceneObject::Create("hand", root);
    hand->localPosition = {1, 2, 3};
    // Each part has one vertex tied fully to its second bone. The three unused slots hold index 0
    // with weight 0.
    auto part = [root](const char* name, std::vector<SceneObject*> bones) {
        auto* o = SceneObject::Create(name, root);
        auto* r = o->AddComponent<platform::SkinnedMeshRenderer>();
        r->bones = std::move(bones);
        r->sharedMesh = std::make_shared<platform::Mesh>(name);
        r->sharedMesh->vertices = {{0, 0, 0}};
        r->sharedMesh->triangles = {0, 0, 0};
        platform::BoneWeight w;
        w.boneIndex = {1, 0, 0, 0};
        w.weight = {1, 0, 0, 0};
        r->sharedMesh->boneWeights = {w};
        return o;
    };
    part("body", {hip, hand});
    part("legs", {hipCopy, hand});
    root->AddComponent<CombineMeshAgent>()->CombineSkinnedMesh();
    auto* combined = root->GetComponent<platform::SkinnedMeshRenderer>();
    ASSERT_NE(combined, nullptr);
    // The legs came with the second "hip" object, but the combined list names the first one again:
    // bones are matched by name. Repeats stay in the list, so each part keeps its own block of
    // entries.
    EXPECT_EQ(combined->bones, (std::vector<SceneObject*>{hip, hand, hip, hand}));
    ASSERT_TRUE(combined->sharedMesh);
    ASSERT_EQ(combined->sharedMesh->boneWeights.size(), 2u);
    EXPECT_EQ(combined->sharedMesh->boneWeights[0].boneIndex, (std::array<int, 4>{1, 0, 0, 0}));
    // The body has 2 bones, so every index of the legs goes up by 2: 1 becomes 3, and the unused
    // zeros become 2.
    EXPECT_EQ(combined->sharedMesh->boneWeights[1].boneIndex, (std::array<int, 4>{3, 2, 2, 2}));
    EXPECT_EQ(combined->sharedMesh->vertexCount(), 2);
    ASSERT_EQ(combined->sharedMesh->bindposes.size(), 4u);
    // There is one bind pose per bone entry. It undoes the bone's place, so a hand at (1, 2, 3)
    // maps the origin to (−1, −2, −3).
    EXPECT_EQ(combined->sharedMesh->bindposes[1].MultiplyPoint({}), (Vector3{-1, -2, -3}));
    platform::MainLoop::ResetWorld();
}

// Rings of a 5 x 5 board: 16 cells, 8, then the centre. Placing stops for good at the limit ring
// (an inner ring past it is not placed either) and once the board is used up.
TEST_F(LevelBoard, DispatchedDecalsStopAtTheOuterRingLimitOrWhenTheBoardIsUsedUp) {
    struct Case {
        int maxOuterCount;
        size_t placed;
    };
    // A limit of 1 allows the outer 16 cells, 2 adds 8 to make 24, 3 adds the centre to make 25,
    // and 9 cannot give more than the board has.
    for (Case c : {Case{0, 0}, Case{1, 16}, Case{2, 24}, Case{3, 25}, Case{9, 25}}) {
        auto* board = Board(5, 5);
        board->MaxOuterCount = c.maxOuterCount;
        // All tiles are hidden first, so a tile that is active at the end must have been placed.
        for (int z = 0; z < 5; ++z)
            for (int x = 0; x < 5; ++x) board->GetDecalUnit(x, z)->gameObject()->SetActive(false);
        // The controller remembers how far the spiral has come, so each case needs a new one.
        MapController map(std::make_shared<battle::CombatController>());
        for (int i = 0; i < 40; ++i) map.DispatchCard();  // more than the board holds
        size_t shown = 0;
        for (int z = 0; z < 5; ++z)
            for (int x = 0; x < 5; ++x) shown += board->GetDecalUnit(x, z)->gameObject()->ActiveSelf();
        EXPECT_EQ(shown, c.placed) << "MaxOuterCount " << c.maxOuterCount;
        // Removes the board now, so the next case starts without an older one in the scene.
        SceneObject::DestroyImmediate(board->gameObject());
    }
}

}  // namespace
}  // namespace game::test
