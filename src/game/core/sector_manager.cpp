/*
 * Follows a moving centre over the grid and tells listeners which cells became active or inactive.
 * Each step advances a throttled update, which estimates the centre's velocity, shortens its own
 * period with speed and, once the centre is in another cell, builds the wanted list and announces
 * how it differs from the active one. The working lists are members that are refilled and swapped,
 * so the order of steps within a change matters.
 */
#include "game/core/sector_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace KavoGame::GlobalComponent {
namespace {

using namespace engine;

/// The share of the direction of travel along an axis from which the cell ahead lies further along that axis.
constexpr float kLookAheadShare = 0.3f;

bool Contains(const std::vector<int>& sectors, int sector) {
    return std::ranges::find(sectors, sector) != sectors.end();
}

/// Into a list kept for it, so that changing cells allocates nothing.
std::span<const int> Without(const std::vector<int>& sectors, const std::vector<int>& unwanted,
                             std::vector<int>& into) {
    // Clearing first means that `into` must be neither of the two inputs. The returned span views
    // it, and holds only until the list is next refilled.
    into.clear();
    std::ranges::copy_if(sectors, std::back_inserter(into), [&](int sector) { return !Contains(unwanted, sector); });
    return into;
}

int CellsAhead(float share) {
    // For a unit direction of (0.96, 0.28) the two axes give 1 and 0, a straight step; (0.7, 0.7)
    // gives 1 and 1, a diagonal one.
    return std::abs(share) > kLookAheadShare ? static_cast<int>(Sign(share)) : 0;
}

}  // namespace

SectorManager& SectorManager::Instance() {
    if (!instance) throw std::logic_error("SectorManager is not initialized");
    return *instance;
}

void SectorManager::OnCreate() {
    // While one manager is registered, a further one stays idle: it sets up nothing here, and
    // OnStep advances only the registered one.
    if (instance) return;
    instance = this;
    viewerSector = GetSector(DynamicWorldCenter());
    for (std::vector<int>* list : {&activeSectors, &wantedSectors, &aheadSectors, &changedSectors})
        list->reserve(kMostActiveSectors);
    AroundSectors(viewerSector, activeSectors);

    if (!IsDebug) return;
    AddOnActivateListener({*this, [this](auto cells) { debugActiveSectors.assign(cells.begin(), cells.end()); }});
    AddOnDeactivateListener({*this, [this](auto cells) { debugDeactiveSectors.assign(cells.begin(), cells.end()); }});
}

void SectorManager::OnStep() {
    if (instance == this) sectorUpdateProc.ProceedOnFixedUpdate();
}

Vec3 SectorManager::HalfDiagonal() const {
    return Flat(Vec3{SectorSize * static_cast<float>(SectorLineCount) / 2.f});
}

Vec3 SectorManager::StartPoint() const {
    return Self().Position() - HalfDiagonal();
}

Vec3 SectorManager::EndPoint() const {
    return Self().Position() + HalfDiagonal();
}

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 start = StartPoint();
    const Vec3 end = EndPoint();
    const bool isInside = position.x >= start.x && position.x <= end.x && position.z >= start.z && position.z <= end.z;
    if (!isInside) {
        log::Error("Out of sector net");
        return kNoSector;
    }
    // With the default sizes and the grid centred on the origin, x 130 and z -220 lie 630 and 280
    // metres from the start corner. That is cell (6, 2), number 6 + 10 * 2 = 26.
    const Vec3 cells = (position - start) / SectorSize;
    return SectorByCoords(static_cast<int>(cells.x), static_cast<int>(cells.z));
}

int SectorManager::SectorByCoords(int x, int z) const {
    const bool isInside = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    return isInside ? x + SectorLineCount * z : kNoSector;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    // The half moves from the cell's corner to its middle: cell 26 of a ten by ten grid is (6, 2),
    // so with 100 metre cells its centre is 650 and 250 metres from the start corner.
    const Vec2 middle = (Vec2{GetSectorCoords(sector)} + 0.5f) * SectorSize;
    return StartPoint() + Vec3{middle.x, 0.f, middle.y};
}

float SectorManager::DistanceInSectors(int sector1, int sector2) const {
    return Distance(Vec2{GetSectorCoords(sector1)}, Vec2{GetSectorCoords(sector2)});
}

std::vector<int> SectorManager::GetAroundSectors(int centerSector) const {
    std::vector<int> around;
    AroundSectors(centerSector, around);
    return around;
}

void SectorManager::AroundSectors(int centerSector, std::vector<int>& into) const {
    into.clear();
    // This also catches `kNoSector`, so a cell ahead that falls off the grid simply adds nothing.
    if (centerSector < 0 || centerSector >= SectorLineCount * SectorLineCount) return;
    const Int2 center = GetSectorCoords(centerSector);
    for (const int dx : {-1, 0, 1}) {
        for (const int dz : {-1, 0, 1}) {
            const int neighbour = SectorByCoords(center.x + dx, center.y + dz);
            if (neighbour != kNoSector && neighbour != centerSector) into.push_back(neighbour);
        }
    }
    into.push_back(centerSector);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> all;
    GetAllActiveSectors(all);
    return all;
}

void SectorManager::GetAllActiveSectors(std::vector<int>& into) const {
    into.assign(activeSectors.begin(), activeSectors.end());
    into.push_back(viewerSector);
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position);
    return sector == viewerSector || Contains(activeSectors, sector);
}

Vec3 SectorManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        const Ref<Camera> camera = Camera::Main();
        dynamicWorldCenter = camera ? &camera->Self() : nullptr;
        // The old position jumps along with the centre, so the update that picks up a camera
        // measures no movement instead of a huge velocity.
        dynamicWorldCenterOld = (camera ? camera->Self() : Self()).Position();
        return dynamicWorldCenterOld;
    }
    return dynamicWorldCenter->Position();
}

void SectorManager::SectorStatusUpdate() {
    const Vec3 center = DynamicWorldCenter();
    // DeltaTime is worked out from the current period, so the velocity has to be estimated before
    // SetUpdateTime changes that period.
    EstimateVelocity(center);
    // At 20 metres a second and the default factor, haste is 20 * 0.2 + 1 = 5, so a period of 2
    // seconds shrinks to 0.4. The added 1 keeps the divisor from reaching zero at rest.
    const float haste = Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1.f;
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime / haste);

    // Only a change of cell changes anything, so the cells ahead stay active after the centre has slowed down.
    if (const int sector = GetSector(center); sector != viewerSector) EnterSector(sector);
    dynamicWorldCenterOld = center;
}

void SectorManager::EstimateVelocity(Vec3 center) {
    const Vec3 velocity = Flat(center - dynamicWorldCenterOld) / sectorUpdateProc.DeltaTime();
    dynamicCenterVelocity = Length(velocity) < VelocityEpsilon ? kZero : velocity;
}

void SectorManager::EnterSector(int sector) {
    AroundSectors(sector, wantedSectors);
    if (IsExtraSectors()) {
        AroundSectors(SectorAheadOf(sector), aheadSectors);
        // The two blocks overlap, and only cells not yet wanted are added, so that listeners get
        // no cell twice. Entering (5, 5) at speed along x adds just the three cells with x = 7,
        // which makes twelve.
        std::ranges::copy(Without(aheadSectors, wantedSectors, changedSectors), std::back_inserter(wantedSectors));
    }
    // Listeners are called before the swap, so one that asks for the active cells from inside its
    // callback still gets the former ones. The second call refills `changedSectors`, which ends
    // the life of the first span.
    activateSectors(Without(wantedSectors, activeSectors, changedSectors));
    deactivateSectors(Without(activeSectors, wantedSectors, changedSectors));
    std::swap(activeSectors, wantedSectors);
    viewerSector = sector;
}

int SectorManager::SectorAheadOf(int sector) const {
    const Vec3 direction = Normalized(dynamicCenterVelocity);
    const Int2 here = GetSectorCoords(sector);
    return SectorByCoords(here.x + CellsAhead(direction.x), here.y + CellsAhead(direction.z));
}

}  // namespace KavoGame::GlobalComponent
