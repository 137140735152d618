/*
 * Walks a body between two road map points along one line of the pavement. Each frame steers
 * towards MovePoint through the inherited Move(), while a slower check, driven from the fixed
 * step, picks the next stretch on arrival or turns back after a long block. InitPedestrianPath has
 * to supply the route; until then the slow check does nothing.
 */
#include "game/npc/brains/PedestrianHumanoidController.h"

#include <utility>

#include "game/city/roads/RoadMap.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/npc/brains/SimpleHumanoidController.h"
#include "game/npc/sensors/DummyNPCSensor.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Traffic::RoadMap;
using Game::Traffic::RoadMapPoint;
using Game::Traffic::TrafficManager;

namespace {

constexpr float SlowUpdatePeriod = 0.5f;

}  // namespace

void PedestrianHumanoidController::WhenAwake() {
    slowUpdateProc = {[this] { SlowUpdate(); }, SlowUpdatePeriod};
}

void PedestrianHumanoidController::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void PedestrianHumanoidController::EachFrame() {
    if (IsInited()) Move();
}

void PedestrianHumanoidController::DeInit() {
    // SlowUpdate tests the from-point, so clearing it stops route requests until a new path is
    // given.
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(Ref<RoadMap> map, std::shared_ptr<RoadMapPoint> fromPoint,
                                                      std::shared_ptr<RoadMapPoint> toPoint, int line) {
    m_Map = map;
    currentFromPoint = std::move(fromPoint);
    currentToPoint = std::move(toPoint);
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    Vec3 laneStart;
    TrafficManager::Instance()->CalcTargetSidewalkPoint(m_Map, currentFromPoint, currentToPoint, currentLine, laneStart,
                                                        MovePoint);
    stayingTime = 0;
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!currentFromPoint) return;
    // Standing still with a clear sensor counts as arrival. A blocked walker keeps his target and
    // gathers stayingTime instead.
    if (!isMoving && (!ObstacleSensor || ObstacleSensor->CanMove())) {
        TrafficManager::Instance()->GetNextRoute(m_Map, currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    // If each check adds 0.5, nine blocked checks bring the total to 4.5 and the tenth swaps the
    // ends.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    stayingTime = isMoving ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace Game::Enemy
