#pragma once

#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "game/core/slow_update_proc.h"

namespace KavoGame::GlobalComponent {

/// Divides the ground into a square grid of cells, centred on its own object, and keeps track of the active ones: those
/// around the main camera and, at speed, those around the next cell ahead. A cell's number is x + `SectorLineCount` *
/// z.
class SectorManager final : public engine::Component {
public:
    /// So that others can listen and ask while they are being created.
    static constexpr engine::Order kOrder = engine::Order::Early;

    static constexpr int kNoSector = -1;
    /// Metres a second below which the centre stands still.
    static constexpr float VelocityEpsilon = 0.1f;
    /// Metres a second above which the cells ahead are active too.
    static constexpr float ExtraSectorsAtVelocity = 15.f;

    /// Gets the cells that changed, which may be none.
    using SectorStatusChange = engine::Delegate<std::span<const int>>;

    /// Throws when the scene has none.
    static SectorManager& Instance();

    // The grid. Heights are ignored.

    engine::Vec3 StartPoint() const;
    engine::Vec3 EndPoint() const;
    float SectorCount() const { return static_cast<float>(SectorLineCount * SectorLineCount); }
    /// `kNoSector`, with a logged error, for a position outside the grid.
    int GetSector(engine::Vec3 position) const;
    int SectorByCoords(int x, int z) const;
    /// The cell's x and z.
    engine::Int2 GetSectorCoords(int sector) const { return {sector % SectorLineCount, sector / SectorLineCount}; }
    engine::Vec3 GetSectorCenter(int sector) const;
    float DistanceInSectors(int sector1, int sector2) const;
    /// The cell's neighbours, then the cell itself. Empty for a number that is no cell.
    std::vector<int> GetAroundSectors(int centerSector) const;

    // The active cells

    /// The centre's own cell is listed once more at the end.
    std::vector<int> GetAllActiveSectors() const;
    /// The same, into a list that the caller keeps, so that asking often allocates nothing.
    void GetAllActiveSectors(std::vector<int>& into) const;
    bool IsInActiveSector(engine::Vec3 position) const;
    /// Listeners hear of changes only; the cells that are active from the start are not announced.
    void AddOnActivateListener(SectorStatusChange onChange) { activateSectors.Add(std::move(onChange)); }
    void AddOnDeactivateListener(SectorStatusChange onChange) { deactivateSectors.Add(std::move(onChange)); }

    /// The main camera's position, or the middle of the grid while there is no camera.
    engine::Vec3 DynamicWorldCenter();
    bool IsExtraSectors() const { return engine::Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2.f : SectorSize; }

    /// Seconds between updates while the centre stands still.
    float SectorUpdateTime = 2.f;
    /// How strongly speed shortens that time.
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100.f;
    int SectorLineCount = 10;
    /// Keeps the cells of the last change in the two lists below.
    bool IsDebug = false;
    std::vector<int> debugActiveSectors;
    std::vector<int> debugDeactiveSectors;

private:
    static constexpr float kFirstPeriod = 1.f;  // seconds
    /// A cell's block and the block ahead, each of nine.
    static constexpr std::size_t kMostActiveSectors = 18;

    void OnCreate() override;
    void OnStep() override;

    void SectorStatusUpdate();
    void EstimateVelocity(engine::Vec3 center);
    void EnterSector(int sector);
    int SectorAheadOf(int sector) const;
    void AroundSectors(int centerSector, std::vector<int>& into) const;
    engine::Vec3 HalfDiagonal() const;

    static inline engine::Ref<SectorManager> instance;

    SlowUpdateProc sectorUpdateProc{[this] { SectorStatusUpdate(); }, kFirstPeriod};
    engine::Event<std::span<const int>> activateSectors;
    engine::Event<std::span<const int>> deactivateSectors;
    engine::Ref<engine::Object> dynamicWorldCenter;
    engine::Vec3 dynamicWorldCenterOld;
    engine::Vec3 dynamicCenterVelocity;
    int viewerSector = kNoSector;
    std::vector<int> activeSectors;
    // Each change of cell works in these, so that it allocates nothing.
    std::vector<int> wantedSectors;
    std::vector<int> aheadSectors;
    std::vector<int> changedSectors;
};

}  // namespace KavoGame::GlobalComponent
