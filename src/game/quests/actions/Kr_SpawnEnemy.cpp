/*
 * Starts one routine per wave, which waits for its delay and then spawns all its enemies in a
 * single pass. Each body comes from the pool, is placed near the hero, initialised, set on the
 * hero if it can fight, and given a marker. The routines run on ForceMissionGiver and not on the
 * action.
 */
#include "game/quests/actions/Kr_SpawnEnemy.h"

#include "engine/math/Random.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/player/hero/KrCharacter.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/quests/framework/Missions.h"
#include "packages/markers/Marker.h"
#include "packages/traffic/TrafficSystem.h"

using namespace Engine;
using Game::Enemy::BaseNPC;
using Game::Enemy::TargetInfo;
using Game::GlobalComponent::PoolManager;

namespace Kr::Scripts {

namespace {

constexpr float SpawnHeight = 0.2f;      // Metres above the city's floor.
constexpr float MarkerHeight = 2.0f;     // Metres.
constexpr float OffRoadDistance = 6.0f;  // Metres from the hero, where no waypoint is in reach.

Vec3 SpawnPlace(float radius) {
    const Vec3 hero = Missions::Hero()->Object().Position();
    if (const auto traffic = Waypoints::TrafficSystem::Instance()) {
        const auto waypoints = traffic->WaypointsWithin(hero, radius);
        // The waypoint's own height is replaced, not raised, so the spawn height does not follow
        // the hero's.
        if (!waypoints.empty()) return Random::Pick(waypoints).Position.WithY(SpawnHeight);
    }
    // A forward vector is turned by a random yaw and added to the hero's position: at yaw 0 a hero
    // at (10, 0, 5) gives (10, 0.2, 11).
    return hero + Quat::FromYaw(Random::Range(0.0f, 360.0f)) * Vec3(0, SpawnHeight, OffRoadDistance);
}

void Spawn(const Kr_SpawnEnemy& step, Ref<BaseNPC> kind, Vec3 place) {
    const auto body = PoolManager::Instance()->GetFromPool(kind, place);
    const auto location = KrTrafficManager::GetLocation(step.parent);
    body->Object().SetParent(location ? location->EntityObject() : nullptr);
    body->Init();
    // An empty id leaves the body with the one it has.
    if (!step.id.empty()) body->StatusNpc->_id = step.id;
    if (const auto brain = body->BecomeFighter())
        brain->AddPersonalTarget(Missions::Hero(), TargetInfo::ReasonTarget::NoReason);

    // A pooled body may already carry a marker, so it is reused and its settings are written
    // afresh.
    const auto marker = body->Object().GetOrAddComponent<Markers::Marker>();
    marker->IndicatorOffset = Vec3::Up * MarkerHeight;
    marker->Settings = step.settingHud;
    marker->SetEnabled(true);
}

/// Works on its own copy of the step, since it may outlast the quest.
Routine RunWave(Kr_SpawnEnemy step, Kr_SpawnEnemy::SpawnWave wave) {
    co_await Seconds(static_cast<float>(wave.delay));
    // The kinds are cycled: two kinds and a count of 5 spawn 0, 1, 0, 1, 0. The test for an empty
    // queue comes before the modulo, which would otherwise divide by zero.
    for (int i = 0; i < wave.countEnemy && !wave.queueNpc.empty(); ++i)
        Spawn(step, wave.queueNpc[i % wave.queueNpc.size()], SpawnPlace(wave.radius));
}

}  // namespace

void Kr_SpawnEnemy::Execute() {
    // The waves are not chained: their delays all count from this moment, so equal delays spawn
    // together.
    for (const SpawnWave& wave : waves) ForceMissionGiver::Instance()->StartRoutine(RunWave(*this, wave));
}

}  // namespace Kr::Scripts
