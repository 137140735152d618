/*
 * Holds the grid's settings, the conversions between positions, sector indexes and columns and
 * rows, and the two events that carry lists of sectors. The set of active sectors changes on the
 * slow tick, so IsInActiveSector answers for the camera's square at the last tick and not for
 * where it is now. Listeners join through the two Add functions.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::GlobalComponent {

/// Cuts the city into squares and tells listeners which are near the camera. A sector is column + row * line count, or
/// -1.
class SectorManager : public Engine::Component {
public:
    using SectorStatusChange = Engine::Event<const std::vector<int>&>;

    static constexpr float VelocityEpsilon = 0.1f;       ///< m/s.
    static constexpr float ExtraSectorsAtVelocity = 15;  ///< m/s.

    float SectorUpdateTime = 2;  ///< Seconds.
    // The period is SectorUpdateTime / (speed * factor + 1), so 0 would keep it fixed.
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100;  ///< Metres.
    // Squares along one side: 10 gives 100 squares, 1000 m a side at the default size, centred on
    // this object.
    int SectorLineCount = 10;
    bool IsDebug = false;

    static Engine::Ref<SectorManager> Instance();  ///< Throws when none has woken.
    static bool InstanceExists() { return static_cast<bool>(instance); }
    Engine::Vec3 DynamicWorldCenter();
    // Doubles above ExtraSectorsAtVelocity, while the grid itself keeps SectorSize.
    float DynamicSectorSize() const;
    bool IsExtraSectors() const;
    float SectorCount() const;
    Engine::Vec3 StartPoint() const;
    Engine::Vec3 EndPoint() const;
    int GetSector(Engine::Vec3 position) const;
    int SectorByCoords(int x, int z) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    Engine::Vec3 GetSectorCenter(int sector) const;
    float DistanceInSectors(int a, int b) const;
    std::vector<int> GetAroundSectors(int center) const;
    bool IsInActiveSector(Engine::Vec3 position) const;
    std::vector<int> GetAllActiveSectors() const;                    ///< The viewer's own comes twice.
    void GetAllActiveSectorsNonAlloc(std::vector<int>& list) const;  ///< Appends.
    // Sets a flag only; the next SectorStatusUpdate does the switching.
    void PlayerDieEvent() { refreshSectors = true; }

    template <class Owner, class Listener>
    void AddOnActivateListener(Owner* owner, Listener listener) {
        activateSectors.Add(owner, listener);
    }
    template <class Owner, class Listener>
    void AddOnDeactivateListener(Owner* owner, Listener listener) {
        deactivateSectors.Add(owner, listener);
    }

    void WhenAwake() override;
    void EachStep() override;

private:
    Engine::Vec3 HalfExtent() const;
    void SectorStatusUpdate();
    void MoveViewerTo(int sector);
    int SectorAhead(int sector) const;

    static inline Engine::Ref<SectorManager> instance;

    SectorStatusChange activateSectors;
    SectorStatusChange deactivateSectors;
    SlowUpdateProc sectorUpdateProc;
    // Empty until DynamicWorldCenter is first called, then the main camera's object.
    Engine::Ref<Engine::SceneObject> dynamicWorldCenter;
    int viewerSector = 0;
    // Includes viewerSector whenever it is not empty.
    std::vector<int> activeSectors;
    Engine::Vec3 dynamicCenterVelocity;  ///< Points backwards.
    // The centre at the previous tick, from which the velocity is measured.
    Engine::Vec3 dynamicWorldCenterOld;
    bool refreshSectors = false;
};

}  // namespace Game::GlobalComponent
