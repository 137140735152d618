/*
 * Fills the club with standing guests, one at a time, and passes the player's wish to leave on to
 * LocationsManager. The fixed step drives a slow timer, which calls SeatNextVisitor until the
 * places run out. Guests are borrowed from the pool, and spawnedNpcs lists those still to be given
 * back when the club is destroyed.
 */
#include "game/city/interiors/StripClub.h"

#include <algorithm>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/quests/boss/TriggerPoint.h"

namespace Game::Locations {

using namespace Engine;
using GlobalComponent::PoolManager;

void StripClub::WhenAwake() {
    constexpr float ArrivalPeriod = 0.5f;  // Seconds.
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SeatNextVisitor(); }, ArrivalPeriod);
}

void StripClub::WhenEnabled() {
    LocationsManager::Instance()->LocationWasLoad(this);
    triggerPoint->m_OnCharacterEnter.Add(this, &StripClub::OnPlayerExit);
}

void StripClub::WhenDisabled() {
    if (triggerPoint) triggerPoint->m_OnCharacterEnter.RemoveAll(this);
}

void StripClub::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void StripClub::WhenDestroyed() {
    const auto pool = PoolManager::InstanceRaw();
    // The list is emptied before the loop, because returning a guest can call the handler from
    // SeatNextVisitor, which removes from spawnedNpcs and would upset a loop running over it.
    for (const auto& npc : std::exchange(spawnedNpcs, {})) {
        if (pool && npc) pool->ReturnToPool(npc);
    }
}

// Bound to the trigger's enter event: stepping into the door from inside is a request to leave.
void StripClub::OnPlayerExit() {
    LocationsManager::Instance()->PlayerTryExitLocation();
}

Vec3 StripClub::GetRandomStartPoint() const {
    return Random::Pick(spawnPoints)->Position();
}

void StripClub::SeatNextVisitor() {
    // The smaller number wins: with a maximum of 8 and 5 spawn points, 5 guests come. The count
    // does not go down, so a guest who leaves is not replaced.
    if (currentStaticVisitors >= std::min(MaxStaticVisitors, SizeOf(spawnPoints))) return;
    const SceneObject& place = *spawnPoints[currentStaticVisitors++];
    const auto pool = PoolManager::Instance();
    const auto npc = pool->GetFromPool<Enemy::BaseNPC>(Random::Pick(visitorPrefabs), place.Position());
    spawnedNpcs.push_back(npc);
    // A body that goes back early may be lent to someone else, and is no longer the club's to return.
    pool->AddBeforeReturnEvent(npc, Guarded(this, [this, npc](Ref<SceneObject>) { RemoveFirst(spawnedNpcs, npc); }));
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    npc->Object().SetRotation(place.Rotation());
}

}  // namespace Game::Locations
