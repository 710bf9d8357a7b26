/*
 * Moves the player between scenes and turns a combat id into a battle request. A scene switch
 * loads and warms up behind the loading overlay and then runs its callback. A combat request loads
 * the line-up, builds the hero group and the monster waves and hands both to the shared combat
 * controller. The coroutines hold a copy of alive_, which the destructor sets to false, and test
 * it after awaits before they touch members again. The rest walks a board in a spiral for resource
 * decals and forwards track calls to the level map's current track.
 */
#include "battle/flow/MapController.h"

#include <algorithm>
#include <stdexcept>

#include "battle/flow/CombatController.h"
#include "battle/level/Battleground.h"
#include "battle/level/DollyTrackController.h"
#include "battle/level/LevelMap.h"
#include "battle/level/Spawner.h"
#include "battle/flow/CombatStage.h"
#include "battle/ports/BattleHost.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

BattleHost* Host() { return Port<BattleHost>::Installed(); }

constexpr float LoadingSeconds = 2.0f;
constexpr int ResumeTrackMilliseconds = 2000;

}  // namespace

// The controller must not be null. The body goes through combat_ because the parameter is empty
// after the move.
MapController::MapController(std::shared_ptr<battle::CombatController> combatController)
    : combat_(std::move(combatController)) {
    combat_->mapController = this;
}

// Scene and callback are taken by value so that they live in the coroutine's frame across the
// awaits. Without a host nothing happens and the callback does not run.
platform::Task<void> MapController::Go2Scene(std::string scene, CombatMode combatMode, std::function<void()> callback) {
    BattleHost* host = Host();
    if (!host) co_return;
    auto alive = alive_;
    host->ShowLoading(LoadingSeconds);
    if (!host->IsInMainScene()) host->HideMainUI();
    co_await platform::SceneManager::LoadSceneAsync(scene);
    if (!*alive) co_return;
    host->SetCurrentScene(scene);
    co_await host->WarmUpScreen(BattleScreen::CombatUI);
    co_await host->WarmUpScreen(BattleScreen::CombatWinUI);
    co_await host->WarmUpScreen(BattleScreen::CombatLoseUI);
    // Only a roguelike run warms the shop screen; ReturnMainScene passes CombatMode::None and so
    // skips it.
    if (combatMode == CombatMode::Roguelike) co_await host->WarmUpScreen(BattleScreen::AbyssShopUI);
    if (!*alive) co_return;
    platform::Log("Go2Scene");
    host->ConfigMainCamera();
    host->HideLoading();
    if (callback) callback();
    platform::Log("Go2Scene 2");
}

void MapController::ReturnMainScene(std::function<void()> callback) {
    BattleHost* host = Host();
    if (!host) return;
    host->StopBgm();
    Go2Scene(MainScene, CombatMode::None, [callback = std::move(callback)] {
        // The host is looked up again here because this runs only after the scene load and the
        // warm-ups.
        if (BattleHost* h = Host()) h->ShowMainUI();
        if (callback) callback();
    }).Forget();
}

platform::Task<void> MapController::RequestCombat(int combatId, int powerCost) {
    BattleHost* host = Host();
    if (!host) co_return;
    // This test comes before currentCombatId is stored, so a refused request gets its power back
    // and does not change what RestartRequestCombat repeats.
    if (combat_->IsBuilding()) {
        platform::LogWarning("RequestCombat refused: a battle is being built");
        host->RefundPower(powerCost);
        co_return;
    }
    currentCombatId = combatId;
    host->ShowLoading(LoadingSeconds);
    host->HideScreen(BattleScreen::MainUI);
    host->Event("RequestCombat", std::to_string(combatId));
    auto alive = alive_;
    // A battle scene's battle ended while the line-up loads (a clean-up, the scene gone) is not
    // requested any more.
    const CombatStage* stage = CombatStage::Find();
    // Outside a battle scene there is no battle to outlive, so the token is tested only when
    // onStage is true. The token is taken before the await, which ties the request to the battle
    // standing now and not to a later one.
    const bool onStage = stage != nullptr;
    const platform::LifeToken battle = onStage ? stage->BattleToken() : platform::LifeToken();
    std::string failure;
    std::vector<CombatGroup> waves;
    try {
        const CombatMonsterConfig* config = co_await combat_->LoadCombatMonsterConfig();
        if (!*alive || (onStage && !battle)) co_return;
        if (!config) throw std::runtime_error("the line-up is not loaded");
        GAME_LOG("RequestCombat, combatId: " + std::to_string(combatId));
        ConfigHeroGroup();
        waves = ConfigMonsterGroups(combatId, config);
    } catch (const std::exception& e) {
        // A missing line-up, a failed load and an unknown battle all end here as text, reported
        // once below the try block.
        failure = e.what();
    }
    if (!failure.empty()) {
        combat_->FailRequest(failure, powerCost);
        co_return;
    }
    // Picks the four-argument overload: heroGroup is copied, so the member stays filled, while the
    // waves are moved out.
    RequestCombat(combatId, heroGroup, std::move(waves), powerCost);
}

// Starts the battle without waiting for it. This overload does not set currentCombatId, so a
// battle requested directly through it is not the one RestartRequestCombat repeats.
void MapController::RequestCombat(int combatId, CombatGroup heroGroup0, std::vector<CombatGroup> monsterGroups,
                                  int powerCost) {
    GAME_LOG("RequestCombat, monsterGroups count: " + std::to_string(monsterGroups.size()));
    combat_->RequestCombat(combatId, std::move(heroGroup0), std::move(monsterGroups), powerCost).Forget();
}

void MapController::RestartRequestCombat() {
    // An id of 0 means nothing was requested yet. The repeat passes the default power cost of 0.
    if (currentCombatId > 0) RequestCombat(currentCombatId).Forget();
}

CombatGroup& MapController::ConfigHeroGroup() {
    // Without a host the group keeps its previous members.
    if (BattleHost* host = Host()) heroGroup = CombatGroup(host->Members());
    return heroGroup;
}

std::vector<CombatGroup> MapController::ConfigMonsterGroups(int combatId, const CombatMonsterConfig* config) {
    // The spawner is consulted only for a null config, which RequestCombat rejects before it calls
    // this.
    if (config) return config->ConfigMonsterGroups(combatId);
    const Spawner* spawner = Spawner::Instance();
    if (!spawner) throw std::runtime_error("no line-up, and the scene has no spawner");
    return MonsterWaves(*spawner, combatId);
}

void MapController::ResponseCombat() {
    if (BattleHost* host = Host()) host->ShowMainUI();
    // The coroutine lambda takes its values as parameters because they are copied into its frame.
    // Captures would die with the temporary lambda at the end of this statement, while the delay
    // is still running.
    [](std::shared_ptr<bool> alive, MapController* map) -> platform::Task<void> {
        co_await platform::Delay(ResumeTrackMilliseconds, true);
        if (!*alive) co_return;
        if (DollyTrackController* track = map->dollyTrackController()) track->Resume();
    }(alive_, this).Forget();
}

// Ring o holds the cells with min(x, y, cols-1-x, rows-1-y) == o; a ring exists while 2o is below
// both sides. A ring of one row or one column is walked once.
std::optional<GridCell> MapController::GetNextResEmptyCell(int rows, int cols) {
    // On a 3 x 3 board the calls give (0,0) (1,0) (2,0) (2,1) (2,2) (1,2) (0,2) (0,1). Going up
    // stops above row o, whose corner was the start, so no branch fits; outerCount becomes 1 and
    // (0,1), outside that ring, leads to its start (1,1). The next call raises outerCount to 2,
    // and 4 < 3 fails, so it returns none.
    while (2 * outerCount < std::min(rows, cols)) {
        const int o = outerCount;
        const int x = currentResCell.x, y = std::max(currentResCell.y, 0);
        const int lastCol = cols - 1 - o, lastRow = rows - 1 - o;
        std::optional<GridCell> next;
        if (currentResCell.x < o || currentResCell.y < o) next = GridCell{o, o};
        else if (y == o && x + 1 <= lastCol) next = GridCell{x + 1, y};
        else if (x == lastCol && y + 1 <= lastRow && lastRow > o) next = GridCell{x, y + 1};
        else if (y == lastRow && lastRow > o && x - 1 >= o) next = GridCell{x - 1, y};
        else if (x == o && lastCol > o && y - 1 > o) next = GridCell{x, y - 1};
        if (next) {
            currentResCell = *next;
            return next;
        }
        ++outerCount;
        GAME_LOG("outerCount: " + std::to_string(outerCount));
    }
    return std::nullopt;
}

void MapController::DispatchCard() {
    Battleground* board = Battleground::Instance();
    if (!board) return;
    std::optional<GridCell> cell = GetNextResEmptyCell(board->Row, board->Col);
    if (cell) currentResCell = *cell;
    // With MaxOuterCount 1 on a 5 x 5 board the 16 cells of ring 0 get decals. The 17th call steps
    // to (1,1), raises outerCount to 1 and places nothing.
    if (!cell || outerCount >= board->MaxOuterCount) {
        GAME_LOG("到达最大资源外圈了, outerCount: " + std::to_string(outerCount));
        return;
    }
    board->SetDecalUnit(cell->x, cell->y);
}

// No pointer is kept here; each use asks the level map again and must allow for null.
void MapController::SetDollyTrackController(DollyTrackController* dollyTrackController0) {
    LevelMap::Register(dollyTrackController0);
}

DollyTrackController* MapController::dollyTrackController() const { return LevelMap::dollyTrackController(); }

void MapController::Startup() {
    if (DollyTrackController* track = dollyTrackController()) track->Startup();
}

void MapController::Smooth2Pause(int destWaypointIndex, float duration) {
    if (DollyTrackController* track = dollyTrackController()) track->Smooth2Dest(destWaypointIndex, duration);
}

void MapController::InitWaypointCells(DollyTrackController* dollyTrackController0) {
    SetDollyTrackController(dollyTrackController0);
    Battleground* board = Battleground::Instance();
    if (!dollyTrackController0 || !board) return;
    // Waypoint i lies at path position i. Cells are appended without clearing, so a second call
    // adds to the first, and two waypoints over one cell list it twice.
    for (int i = 0; i < dollyTrackController0->TotalWaypointCount(); ++i) {
        const platform::Vector3 position = dollyTrackController0->EvaluatePosition(static_cast<float>(i));
        const Battleground::Cell cell = board->World2Cell(position);
        waypointCells.push_back({cell.x, cell.y});
        GAME_LOG("InitWaypointCells, i: " + std::to_string(i) + " position: " + platform::ToText(position) +
                 " cell: " + platform::ToText(cell));
    }
}

bool MapController::IsWaypointCell(GridCell checkCell) const {
    return std::ranges::find(waypointCells, checkCell) != waypointCells.end();
}

// The world's z axis is the grid's y.
bool MapController::IsWaypointCell(int x, int z) const { return IsWaypointCell(GridCell{x, z}); }

platform::Task<void> MapController::LoadCombatResources() {
    co_await AssetManager::Instance().GetAssetBundle("Prefabs/UI/Components");
}

}  // namespace game
