/*
 * Lays out a grid of ground tiles and answers questions about it by cell. Start sizes the tables
 * and builds the tiles from the configured counts, so tile look-ups give null before it and Row
 * and Col should not change after it. Tiles are stored by row first, [z][x], and flares have a
 * table of the same shape that fills on demand. Textures load asynchronously and are applied if
 * their target still exists. A second, simpler component shares the layout loop but keeps its
 * tiles in a flat list.
 */
#include "battle/level/Battleground.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/level/CameraController.h"
#include "battle/level/SceneQuery.h"
#include "battle/ports/HomeHallPort.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "platform/assets/Sprite.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/input/WorldTransform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

Battleground* instance = nullptr;

// The tile layout shared by the battleground and the older builder: one instance of the template
// per cell, row by row, parented under `parent` keeping its world pose, then put at its local spot.
template <typename Place>
void LayTiles(platform::SceneObject& parent, const std::shared_ptr<platform::Template>& templ, int rows, int cols,
              Place place) {
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < cols; ++x) {
            auto* object = templ ? templ->Instantiate() : platform::SceneObject::Create("DecalUnit");
            auto* unit = object->GetOrAddComponent<DecalUnit>();
            // Set before Finish runs, because the battleground's Finish uses x and z as the
            // indexes into its table.
            unit->x = x;
            unit->z = z;
            platform::Vector3 position = place(x, z);
            GAME_LOG("row: " + std::to_string(z) + " col: " + std::to_string(x) + " currentPos: " + platform::ToText(position));
            platform::WorldTransform::SetParent(*object, &parent, true);
            // Comes after the parenting, which recomputes the local position to hold the world
            // pose and would overwrite a spot set earlier.
            object->localPosition = position;
            place.Finish(*unit, *object);
        }
}

// The board counts and gaps both tile layouts read from their settings.
void ReadBoard(const nlohmann::json& settings, int& rows, int& cols, float& rowSpacing, float& colSpacing) {
    rows = platform::JsonInput::Integer(settings, "Row", rows, INT32_MIN, INT32_MAX);
    cols = platform::JsonInput::Integer(settings, "Col", cols, INT32_MIN, INT32_MAX);
    rowSpacing = settings.value("RowSpacing", rowSpacing);
    colSpacing = settings.value("ColSpacing", colSpacing);
}

}  // namespace

Battleground* Battleground::Instance() { return instance; }

void Battleground::Configure(const nlohmann::json& settings) {
    UnitSize = settings.value("UnitSize", UnitSize);
    flareUnitHeight = settings.value("flareUnitHeight", flareUnitHeight);
    ReadBoard(settings, Row, Col, RowSpacing, ColSpacing);
    MaxOuterCount = platform::JsonInput::Integer(settings, "MaxOuterCount", MaxOuterCount, INT32_MIN, INT32_MAX);
}

void Battleground::Awake() {
    instance = this;
    cameraController_ = FindInScene<CameraController>();
}

void Battleground::OnDestroy() {
    // The next battleground may wake before the old one is destroyed; without this test the old
    // one would clear the new one's entry.
    if (instance == this) instance = nullptr;
}

void Battleground::Start() {
    // A scene file may list the camera controller after the battleground: it exists by now.
    if (!cameraController_) cameraController_ = FindInScene<CameraController>();
    // A negative count would turn into a huge size in the cast, hence the floor at 0.
    decalUnits_.assign(static_cast<size_t>(std::max(0, Row)), {});
    flareUnits_.assign(static_cast<size_t>(std::max(0, Row)), {});
    BuildDecalUnits();
    if (auto* home = Port<HomeHallPort>::Installed()) home->ShowMainUI();
}

// Start must have sized both tables to Row first, since the rows are filled in place here. With no
// rows or no columns nothing is built.
void Battleground::BuildDecalUnits() {
    if (Row <= 0 || Col <= 0) return;
    for (int z = 0; z < Row; ++z) {
        decalUnits_[static_cast<size_t>(z)].assign(static_cast<size_t>(Col), nullptr);
        flareUnits_[static_cast<size_t>(z)].assign(static_cast<size_t>(Col), {});
    }
    struct {
        Battleground* self;
        platform::Vector3 operator()(int x, int z) const { return self->Cell2World(x, z); }
        void Finish(DecalUnit& unit, platform::SceneObject& object) const {
            object.localScale = {self->UnitSize, self->UnitSize, 0.1f};
            self->decalUnits_[static_cast<size_t>(unit.z)][static_cast<size_t>(unit.x)] = &unit;
        }
    } place{this};
    LayTiles(*gameObject(), decalUnitTemplate, Row, Col, place);
}

// Inside tests the configured counts; the further tests cover a board whose tables are not built
// yet.
DecalUnit* Battleground::GetDecalUnit(int x, int z) const {
    if (!Inside(x, z) || static_cast<size_t>(z) >= decalUnits_.size() || decalUnits_[static_cast<size_t>(z)].empty())
        return nullptr;
    return decalUnits_[static_cast<size_t>(z)][static_cast<size_t>(x)];
}

void Battleground::SetDecalUnit(int x, int z) {
    if (auto* unit = GetDecalUnit(x, z); unit && !unit->gameObject()->ActiveSelf()) unit->gameObject()->SetActive(true);
}

void Battleground::SetDecalUnit(const DecalUnitVo&) {}

// Returns the cell's flare, spawning it on first use. A cell with a tile also has a flare slot, so
// the tile check covers the indexes. The slot is a weak handle: once its object is gone, the next
// call spawns another.
FlareUnit* Battleground::GetFlareUnit(int x, int z) {
    auto* tile = GetDecalUnit(x, z);
    if (!tile) return nullptr;
    auto& slot = flareUnits_[static_cast<size_t>(z)][static_cast<size_t>(x)];
    if (auto* live = slot.Get()) return live->GetComponent<FlareUnit>();
    // The flare takes the tile's world x and z, but flareUnitHeight is its world height, not an
    // offset from the tile.
    platform::Vector3 at = tile->gameObject()->Position();
    auto* object = platform::ObjectPool::Spawn(flareUnitTemplate, {at.x, flareUnitHeight, at.z}, {});
    if (!object) return nullptr;
    object->localScale = {UnitSize, UnitSize, UnitSize};
    slot = object->Handle();
    return object->GetOrAddComponent<FlareUnit>();
}

// Both parameters are taken by value so that they outlive the caller's arguments while the load is
// suspended. If no sprite comes back, `apply` is not called and the old texture stays.
platform::Task<void> Battleground::LoadTexture(std::string uri,
                                               std::function<void(std::shared_ptr<platform::Texture>)> apply) {
    auto sprite = co_await AssetManager::Instance().GetSprite(std::move(uri));
    if (sprite) apply(sprite->texture);
}

void Battleground::SetDecalAsync(DecalUnit* unit, std::string uri) {
    if (!unit) return;
    // The tile may be destroyed during the load, so the raw pointer is used only after the weak
    // handle confirms it.
    platform::Weak<platform::Component> tile(unit);
    LoadTexture(std::move(uri), [tile, unit](auto texture) {
        if (tile) unit->SetTexture(std::move(texture));
    }).Forget();
}

void Battleground::SetDecalAsync(int x, int z, std::string uri) { SetDecalAsync(GetDecalUnit(x, z), std::move(uri)); }

// The flare is spawned before the load starts, so it is there without the new texture until then,
// and stays if the load fails.
void Battleground::SetFlareAsync(int x, int z, std::string uri) {
    auto* flare = GetFlareUnit(x, z);
    if (!flare) return;
    platform::Weak<platform::Component> alive(flare);
    LoadTexture(std::move(uri), [alive, flare](auto texture) {
        if (alive) flare->SetTexture(std::move(texture));
    }).Forget();
}

// Appends to `cells` without clearing it, in the order x-1, z-1, x+1, z+1. Corner (0, 0) gives (1,
// 0) and (0, 1); a centre outside the board gives nothing.
void Battleground::GetCrossDecalUnitCells(int x, int z, std::vector<Cell>& cells) const {
    if (!Inside(x, z)) return;
    if (x != 0) cells.push_back({x - 1, z});
    if (z != 0) cells.push_back({x, z - 1});
    if (x < Col - 1) cells.push_back({x + 1, z});
    if (z < Row - 1) cells.push_back({x, z + 1});
}

std::vector<Battleground::Cell> Battleground::GetCrossDecalUnitCells(int x, int z) const {
    std::vector<Cell> cells;
    GetCrossDecalUnitCells(x, z, cells);
    return cells;
}

void Battleground::GetCrossDecalUnits(int x, int z, std::vector<DecalUnit*>& units) const {
    Tiles(GetCrossDecalUnitCells(x, z), units);
}

std::vector<DecalUnit*> Battleground::GetCrossDecalUnits(int x, int z) const {
    std::vector<DecalUnit*> units;
    GetCrossDecalUnits(x, z, units);
    return units;
}

// Unlike the four-way version, the centre may lie outside: on a 10 × 10 board (-1, 0) still gives
// (0, 0) and (0, 1).
void Battleground::GetRoundDecalUnitCells(int x, int z, std::vector<Cell>& cells) const {
    GAME_LOG("GetRoundDecalUnitCells, x: " + std::to_string(x) + ", z: " + std::to_string(z));
    for (int row = z - 1; row <= z + 1; ++row)
        for (int col = x - 1; col <= x + 1; ++col)
            if (Inside(col, row) && !(col == x && row == z)) cells.push_back({col, row});
}

std::vector<Battleground::Cell> Battleground::GetRoundDecalUnitCells(int x, int z) const {
    std::vector<Cell> cells;
    GetRoundDecalUnitCells(x, z, cells);
    return cells;
}

void Battleground::GetRoundDecalUnits(int x, int z, std::vector<DecalUnit*>& units) const {
    Tiles(GetRoundDecalUnitCells(x, z), units);
}

std::vector<DecalUnit*> Battleground::GetRoundDecalUnits(int x, int z) const {
    std::vector<DecalUnit*> units;
    GetRoundDecalUnits(x, z, units);
    return units;
}

// A cell's y holds the board's z. A cell without a tile adds a null, so the entries stay in step
// with `cells`.
void Battleground::Tiles(const std::vector<Cell>& cells, std::vector<DecalUnit*>& units) const {
    for (Cell cell : cells) units.push_back(GetDecalUnit(cell.x, cell.y));
}

// The result is relative to the board object, as LayTiles uses it for localPosition. With 10
// columns of 0.5 and no gap, x = 0 lies at -2.5, x = 5 at 0 and x = 9 at 2.
platform::Vector3 Battleground::Cell2World(int x, int z) const {
    return {(UnitSize + ColSpacing) * static_cast<float>(x - HalfCol()), 0,
            (UnitSize + RowSpacing) * static_cast<float>(z - HalfRow())};
}

// Undoes the board's position and scale, but not a rotation, before finding the cell. An axis with
// zero scale counts as local 0.
Battleground::Cell Battleground::World2Cell(platform::Vector3 world) const {
    platform::Vector3 origin = gameObject()->Position();
    platform::Vector3 scale = platform::WorldTransform::Scale(*gameObject());
    float lx = scale.x != 0 ? (world.x - origin.x) / scale.x : 0;
    float lz = scale.z != 0 ? (world.z - origin.z) / scale.z : 0;
    // Rounding up after taking off half a tile gives a cell its upper edge: with size 0.5 and no
    // gap, 0.25 is still cell 5 of 10 and 0.26 is cell 6. A point in a gap goes to the higher
    // cell.
    int x = static_cast<int>(std::ceil((lx - 0.5f * UnitSize) / (UnitSize + ColSpacing))) + HalfCol();
    int z = static_cast<int>(std::ceil((lz - 0.5f * UnitSize) / (UnitSize + RowSpacing))) + HalfRow();
    // Points off the board yield the nearest edge cell. The inner max keeps the clamp bounds in
    // order for an empty board, which yields (0, 0).
    return {std::clamp(x, 0, std::max(0, Col - 1)), std::clamp(z, 0, std::max(0, Row - 1))};
}

void Battleground::Snap2BattlegroundView() {
    if (cameraController_) cameraController_->Snap2BattlegroundView();
}

void DecalCtl::Configure(const nlohmann::json& settings) {
    UnitWidth = settings.value("UnitWidth", UnitWidth);
    UnitHeight = settings.value("UnitHeight", UnitHeight);
    ReadBoard(settings, Row, Col, RowSpacing, ColSpacing);
}

// Fills a flat list row by row, so cell (7, 2) of 10 columns is entry 27. The tiles' scale is not
// set here, unlike on the battleground.
void DecalCtl::Start() {
    decalUnits.clear();
    struct {
        DecalCtl* self;
        platform::Vector3 operator()(int x, int z) const {
            return {(self->UnitWidth + self->ColSpacing) * static_cast<float>(x - self->Col / 2), 0,
                    (self->UnitHeight + self->RowSpacing) * static_cast<float>(z - self->Row / 2)};
        }
        void Finish(DecalUnit& unit, platform::SceneObject&) const { self->decalUnits.push_back(&unit); }
    } place{this};
    LayTiles(*gameObject(), decalUnitTemplate, Row, Col, place);
}

}  // namespace game
