#include "game/npc/crowd/AIHumanTraffic.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/RelationManager.h"
#include "game/npc/sensors/DummyNPCSensor.h"
#include "game/npc/sensors/FactionSensor.h"
#include "packages/traffic/VehicleLights.h"
#include "packages/traffic/Waypoint.h"
#include "packages/traffic/WaypointManager.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::BaseNPC;
using Game::Factions::Faction;
using Game::Factions::FactionsManager;
using Waypoints::AgentKind;

namespace {

constexpr float FacingPause = 3.0f;  ///< Seconds.
constexpr float DodgeAngle = 45.0f;
// In metres.
constexpr float ProbeRadius = 0.3f;
constexpr float ProbeLength = 1.5f;
constexpr float ArrivalMargin = 0.01f;
/// Near enough to a corner of the way round a building to head for the next. Its way keeps this far from walls.
constexpr float CornerReach = 0.35f;

}  // namespace

Ref<KrTrafficManager> AIHumanTraffic::TrafficManager() {
    if (!_trafficManager) _trafficManager = KrTrafficManager::InstanceRaw();
    return _trafficManager;
}

Ref<Waypoints::WaypointManager> AIHumanTraffic::Lanes() {
    return TrafficManager() ? _trafficManager->WaypointManager() : nullptr;
}

int AIHumanTraffic::AgentIndex() const {
    return parent->GetIndex();
}

Ref<AIHumanTraffic> AIHumanTraffic::Initialize(Ref<KrTrafficManager> trafficManager, LayerMask /*buildingLayers*/,
                                               LayerMask /*obstacleLayers*/, LayerMask /*playerLayers*/) {
    _trafficManager = trafficManager;
    maskObstacle = LayerMask::Named({"SmallDynamic", "Character"});
    return this;
}

void AIHumanTraffic::ActivateVehicle(Ref<HumanDensityManager> destiny, Vec3 /*position*/, Quat /*rotation*/,
                                     float /*masterVolume*/, bool firstTime) {
    // A pooled brain must not lead this body to where its last one was going.
    targetPoint = Waypoints::NoWaypoint;
    wayRound.clear();
    if (destiny && Lanes()) {
        if (firstTime) {
            HeadFor(Lanes()->TargetOf(AgentIndex()));
        } else if (HeadFor(destiny->GetClosestWayoint(Object().Position(), AgentKind::Human))) {
            Lanes()->SetTarget(AgentIndex(), targetPoint);
            // The nearest waypoint of his square may lie on the far side of the building by which he stands.
            PlanWayRound();
        }
    }
    SetAllowMove(true);
    parent->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    if (FactionSensor) {
        FactionSensor->SetParentNPC(parent->StatusNpc);
        FactionSensor->Object().SetActive(
            FactionsManager::Instance()->RelationManager()->HasEnemies(parent->StatusNpc->Faction));
    }
}

void AIHumanTraffic::DeactivateVehicle() {
    parent->Object().SetActive(false);
}

void AIHumanTraffic::UpdateLights() {
    if (vehicleLights) vehicleLights->UpdateLights();
}

void AIHumanTraffic::FacingTarget(Ref<SceneObject> /*target*/) {
    SetAllowMove(false);
    resumeMove = FacingPause;
}

void AIHumanTraffic::MoveToPoint(Vec3 point) {
    WalkTowards(point);
}

bool AIHumanTraffic::HeadFor(int waypoint) {
    if (waypoint == Waypoints::NoWaypoint) return false;
    targetPoint = waypoint;
    MovePoint = Lanes()->At(waypoint).Position;
    wayRound.clear();
    return true;
}

void AIHumanTraffic::PlanWayRound() {
    static const LayerMask buildings = LayerMask::Named({"ComplexStaticObject"});
    const Vec3 from = parent->Object().Position();
    if (!Physics::Linecast(from + Vec3::Up, MovePoint + Vec3::Up, buildings, Triggers::Ignore)) return;
    NavPath path;
    if (!Navigation::FindPath(from, MovePoint, path) || path.Corners.size() < 2) return;
    // Past the corner he stands at; the last leads up to the point itself.
    wayRound.assign(path.Corners.begin() + 1, path.Corners.end());
}

Vec3 AIHumanTraffic::NextGoal() {
    const SceneObject& body = parent->Object();
    while (!wayRound.empty()) {
        // Reached, or else close by and behind him, as when he stepped round someone just short of it.
        const Vec3 to = (wayRound.front() - body.Position()).Flat();
        const bool passed = to.Length() < StoppingDistance && Vec3::Dot(to, body.Forward().Flat()) < 0;
        if (to.Length() >= CornerReach && !passed) break;
        wayRound.erase(wayRound.begin());
    }
    return wayRound.empty() ? MovePoint : wayRound.front();
}

float AIHumanTraffic::DistanceToGo() const {
    return (MovePoint - parent->Object().Position()).Flat().Length();
}

bool AIHumanTraffic::FindClearWay(Vec3& direction) const {
    if (ObstacleSensor && ObstacleSensor->CanMove()) return true;
    const Vec3 straight = direction;
    for (const float angle : {0.0f, DodgeAngle, -DodgeAngle}) {
        direction = Quat::FromYaw(angle) * straight;
        const Vec3 origin = parent->Object().Position() + Vec3::Up + direction.Normalized();
        if (!Physics::SphereCast({origin, direction}, ProbeRadius, ProbeLength, maskObstacle, Triggers::Ignore))
            return true;
    }
    return false;
}

void AIHumanTraffic::EachFrame() {
    if (resumeMove > 0) {
        resumeMove -= Time::Delta();
        if (resumeMove <= 0) SetAllowMove(true);
    }
    if (!IsInited() || !parent) return;
    const auto lanes = Lanes();
    if (!lanes || !AllowMove()) {
        isMoving = false;
        StayOnPosition();
        return;
    }

    const Vec3 position = parent->Object().Position();
    Vec3 direction = NextGoal() - position;
    const bool blocked = !FindClearWay(direction);
    isMoving = !blocked && DistanceToGo() > StoppingDistance;
    LerpLookToPoint(position + direction);
    if (isMoving) {
        MoveToPoint(MovePoint);
    } else {
        // Also for one who was pushed, or carried by a long frame, the last of the way.
        if (!blocked) NoteArrival();
        isMoving = !blocked && HeadFor(lanes->NextOnLane(AgentIndex(), vehicleType));
        if (!isMoving) StayOnPosition();
    }

    if (DistanceToGo() < StoppingDistance + ArrivalMargin) {
        NoteArrival();
    } else {
        forceMove = blocked && HeadFor(lanes->OnOtherLane(AgentIndex(), vehicleType));
    }
}

void AIHumanTraffic::NoteArrival() {
    if (targetPoint != Waypoints::NoWaypoint) Lanes()->SetTarget(AgentIndex(), targetPoint);
}

}  // namespace Kr::Scripts
