/*
 * Maps the camera's position to a square of the grid and raises events as the set of active
 * squares around it changes. EachStep drives a SlowUpdateProc whose ticks run SectorStatusUpdate;
 * that measures the camera's velocity, sets the next tick period and calls MoveViewerTo when the
 * viewer's square changes or no square is active. WhenAwake fills the first active set without
 * raising an event, so a listener has to read GetAllActiveSectors for its starting state and can
 * follow the events from then on.
 */
#include "game/city/sectors/SectorManager.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

constexpr float FirstTickPeriod = 1;  // Seconds.

/// The step along one axis for that part of a unit direction.
int StepAlong(float part) {
    // A heading within about 17 degrees of an axis steps along that axis alone: (0.96, 0.28) gives
    // (1, 0), while (0.6, 0.8) gives the diagonal (1, 1).
    constexpr float DeadZone = 0.3f;
    if (std::abs(part) <= DeadZone) return 0;
    return part > 0 ? 1 : -1;
}

// Set difference that keeps the order of the first list. That list is taken by value, so the
// caller's own is untouched.
std::vector<int> Without(std::vector<int> sectors, const std::vector<int>& others) {
    std::erase_if(sectors, [&](int sector) { return Contains(others, sector); });
    return sectors;
}

}  // namespace

Ref<SectorManager> SectorManager::Instance() {
    if (!instance) throw std::runtime_error("SectorManager is not initialized");
    return instance;
}

void SectorManager::WhenAwake() {
    if (!instance) instance = this;
    sectorUpdateProc = SlowUpdateProc([this] { SectorStatusUpdate(); }, FirstTickPeriod);
    viewerSector = GetSector(DynamicWorldCenter());
    activeSectors = GetAroundSectors(viewerSector);
}

void SectorManager::EachStep() {
    sectorUpdateProc.ProceedOnFixedUpdate();
}

Vec3 SectorManager::DynamicWorldCenter() {
    // The first call, made from WhenAwake, also seeds the old position, so the first velocity is
    // not measured from the origin.
    if (!dynamicWorldCenter) {
        dynamicWorldCenter = Camera::Main()->Object();
        dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter->Position();
}

float SectorManager::DynamicSectorSize() const {
    return IsExtraSectors() ? SectorSize * 2 : SectorSize;
}

bool SectorManager::IsExtraSectors() const {
    return dynamicCenterVelocity.Length() > ExtraSectorsAtVelocity;
}

float SectorManager::SectorCount() const {
    return static_cast<float>(SectorLineCount * SectorLineCount);
}

Vec3 SectorManager::HalfExtent() const {
    const float half = SectorSize * SectorLineCount * 0.5f;
    return {half, 0, half};
}

Vec3 SectorManager::StartPoint() const {
    return Object().Position() - HalfExtent();
}

Vec3 SectorManager::EndPoint() const {
    return Object().Position() + HalfExtent();
}

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 start = StartPoint();
    const Vec3 end = EndPoint();
    // Height is ignored. A point exactly on the far edge passes this test, but truncates to column
    // or row 10 of 10, which SectorByCoords turns into -1 without a log line.
    if (position.x < start.x || position.x > end.x || position.z < start.z || position.z > end.z) {
        Log::Error("Out of sector net for Position: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
        return -1;
    }
    // With the manager at the origin the net starts at (-500, -500), so x = 120, z = -30 gives
    // cell (6.2, 4.7): column 6, row 4, sector 46.
    const Vec3 cell = (position - start) / SectorSize;
    return SectorByCoords(Math::TruncateToInt(cell.x), Math::TruncateToInt(cell.z));
}

int SectorManager::SectorByCoords(int x, int z) const {
    // Each axis is checked by itself, because x = 10 in row 4 would otherwise come out as sector
    // 50, the start of the next row.
    const bool isOnGrid = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    return isOnGrid ? x + z * SectorLineCount : -1;
}

void SectorManager::GetSectorCoords(int sector, int& x, int& z) const {
    // Undoes SectorByCoords: 46 gives x = 6, z = 4. The sector must be on the grid; -1 would come
    // out as x = -1, z = 0.
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    return StartPoint() + Vec3(x + 0.5f, 0, z + 0.5f) * SectorSize;
}

float SectorManager::DistanceInSectors(int a, int b) const {
    int ax = 0, az = 0, bx = 0, bz = 0;
    GetSectorCoords(a, ax, az);
    GetSectorCoords(b, bx, bz);
    return Vec2(static_cast<float>(ax - bx), static_cast<float>(az - bz)).Length();
}

std::vector<int> SectorManager::GetAroundSectors(int center) const {
    // Off the grid there is no block, so the active set becomes empty.
    if (center < 0 || center >= SectorLineCount * SectorLineCount) return {};
    int x = 0, z = 0;
    GetSectorCoords(center, x, z);
    std::vector<int> block;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            const int neighbour = SectorByCoords(x + dx, z + dz);
            if (neighbour >= 0 && neighbour != center) block.push_back(neighbour);
        }
    }
    block.push_back(center);
    return block;
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position);
    return sector == viewerSector || Contains(activeSectors, sector);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> list;
    GetAllActiveSectorsNonAlloc(list);
    return list;
}

void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& list) const {
    list.insert(list.end(), activeSectors.begin(), activeSectors.end());
    list.push_back(viewerSector);
}

void SectorManager::SectorStatusUpdate() {
    const Vec3 center = DynamicWorldCenter();
    dynamicCenterVelocity = (dynamicWorldCenterOld - center).Flat() / sectorUpdateProc.DeltaTime();
    if (dynamicCenterVelocity.Length() < VelocityEpsilon) dynamicCenterVelocity = {};
    // Ticks come faster as the camera speeds up: 2 s at rest, but 2 / (20 * 0.2 + 1) = 0.4 s at 20
    // m/s.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (dynamicCenterVelocity.Length() * SectorUpdateTimeSpeedFactor + 1));

    const int sector = GetSector(center);
    if (activeSectors.empty() || sector != viewerSector) MoveViewerTo(sector);
    // After PlayerDieEvent the whole set is switched off here. Leaving it empty makes the next
    // tick call MoveViewerTo even in the same square, which switches the sectors on again.
    if (std::exchange(refreshSectors, false)) {
        deactivateSectors.Raise(activeSectors);
        activeSectors.clear();
    }
    dynamicWorldCenterOld = center;
}

void SectorManager::MoveViewerTo(int sector) {
    std::vector<int> wanted = GetAroundSectors(sector);
    // At speed the block around the next square ahead joins in: up to 3 more squares going
    // straight, 5 going diagonally. This is decided on a move only, so speeding up within a square
    // adds nothing yet.
    if (sector >= 0 && IsExtraSectors()) {
        for (const int ahead : Without(GetAroundSectors(SectorAhead(sector)), wanted)) wanted.push_back(ahead);
    }
    // Skipped during a refresh, because SectorStatusUpdate switches the new set off right after
    // this call.
    if (!refreshSectors) activateSectors.Raise(Without(wanted, activeSectors));
    deactivateSectors.Raise(Without(activeSectors, wanted));
    // Stored after both events, so a listener that asks for the active sectors from inside one
    // still sees the old set.
    activeSectors = std::move(wanted);
    viewerSector = sector;
}

int SectorManager::SectorAhead(int sector) const {
    // The stored velocity points backwards, so it is turned round to get the direction of travel.
    const Vec3 heading = -dynamicCenterVelocity.Normalized();
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    return SectorByCoords(x + StepAlong(heading.x), z + StepAlong(heading.z));
}

}  // namespace Game::GlobalComponent
