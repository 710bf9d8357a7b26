#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/level/DecalUnit.h"
#include "platform/assets/Template.h"
#include "platform/async/Task.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace game {

class CameraController;

// A board of Row × Col ground tiles centred on its object, with cell questions (tile at a cell,
// cell centre, cell of a world point, four- and eight-way neighbours) and a lazily spawned layer of
// flares above the cells. The battleground of the current scene is Instance().
class Battleground : public platform::Component {
public:
    using Cell = platform::Vector2Int;

    std::shared_ptr<platform::Template> decalUnitTemplate;
    std::shared_ptr<platform::Template> flareUnitTemplate;
    float UnitSize = 0.5f;
    float flareUnitHeight = 0.5f;
    int Row = 10;
    int Col = 10;
    float RowSpacing = 0;
    float ColSpacing = 0;
    int MaxOuterCount = 2;

    // The last battleground created; cleared when that one is destroyed.
    static Battleground* Instance();

    // Settings: "UnitSize", "flareUnitHeight", "Row", "Col", "RowSpacing", "ColSpacing",
    // "MaxOuterCount".
    void Configure(const nlohmann::json& settings) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int HalfRow() const { return Row / 2; }
    int HalfCol() const { return Col / 2; }
    void BuildDecalUnits();

    // Cells outside the board yield no tile and no flare; the setters ignore them.
    DecalUnit* GetDecalUnit(int x, int z) const;
    void SetDecalUnit(int x, int z);
    void SetDecalUnit(const DecalUnitVo& vo);
    FlareUnit* GetFlareUnit(int x, int z);
    void SetDecalAsync(DecalUnit* unit, std::string uri);
    void SetDecalAsync(int x, int z, std::string uri);
    void SetFlareAsync(int x, int z, std::string uri);

    void GetCrossDecalUnitCells(int x, int z, std::vector<Cell>& cells) const;
    std::vector<Cell> GetCrossDecalUnitCells(int x, int z) const;
    void GetCrossDecalUnits(int x, int z, std::vector<DecalUnit*>& units) const;
    std::vector<DecalUnit*> GetCrossDecalUnits(int x, int z) const;
    void GetRoundDecalUnitCells(int x, int z, std::vector<Cell>& cells) const;
    std::vector<Cell> GetRoundDecalUnitCells(int x, int z) const;
    void GetRoundDecalUnits(int x, int z, std::vector<DecalUnit*>& units) const;
    std::vector<DecalUnit*> GetRoundDecalUnits(int x, int z) const;

    platform::Vector3 Cell2World(int x, int z) const;
    Cell World2Cell(platform::Vector3 world) const;
    void Snap2BattlegroundView();

    CameraController* cameraController() const { return cameraController_; }

private:
    bool Inside(int x, int z) const { return x >= 0 && x < Col && z >= 0 && z < Row; }
    void Tiles(const std::vector<Cell>& cells, std::vector<DecalUnit*>& units) const;
    platform::Task<void> LoadTexture(std::string uri, std::function<void(std::shared_ptr<platform::Texture>)> apply);

    std::vector<std::vector<DecalUnit*>> decalUnits_;
    std::vector<std::vector<platform::Weak<platform::SceneObject>>> flareUnits_;
    CameraController* cameraController_ = nullptr;
};

// The older tile layout without the battleground's queries.
class DecalCtl : public platform::Component {
public:
    std::shared_ptr<platform::Template> decalUnitTemplate;
    float UnitWidth = 0.5f;
    float UnitHeight = 0.5f;
    int Row = 10;
    int Col = 10;
    float RowSpacing = 0.1f;
    float ColSpacing = 0.1f;
    std::vector<DecalUnit*> decalUnits;

    // Settings: "UnitWidth", "UnitHeight", "Row", "Col", "RowSpacing", "ColSpacing".
    void Configure(const nlohmann::json& settings) override;
    void Start() override;
};

}  // namespace game
