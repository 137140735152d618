/*
 * Walks a guest along the graph of interest points. Init finds the nearest point and picks a
 * connected one as the target; each frame the base class's Move runs, and a slower tick notices
 * arrivals, counts down watching and turns back guests who are stuck. currentFromPoint and
 * currentToPoint hold the present leg of the walk, and an empty currentToPoint means that a new
 * target is wanted.
 */
#include "game/city/interiors/VisitorHumonoidController.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/interiors/MapOfInterestPoints.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/sensors/DummyNPCSensor.h"

namespace Game::Locations {

using namespace Engine;
using Enemy::BaseNPC;

namespace {

// In seconds.
constexpr float TickPeriod = 0.5f;
constexpr int ShortestWatch = 5;
constexpr int LongestWatch = 24;

}  // namespace

void VisitorHumonoidController::WhenAwake() {
    SimpleHumanoidController::WhenAwake();
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, TickPeriod);
}

void VisitorHumonoidController::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void VisitorHumonoidController::EachFrame() {
    if (IsInited()) Move();
}

void VisitorHumonoidController::Init(Ref<BaseNPC> npc) {
    SimpleHumanoidController::Init(npc);
    const auto locations = LocationsManager::Instance();
    map = locations ? locations->GetCurrentLocationMap() : nullptr;
    watchingTimer = 0;
    // Without a map ChooseDestination returns early, and the guest's own place stays the target.
    MovePoint = npc->Object().Position();
    ChooseDestination();
    npc->StatusNpc->OnHitEvent.Clear();  // Guests do not fight back.
}

void VisitorHumonoidController::DeInit() {
    // ChooseDestination looks for the nearest point only when this is empty, so a reused
    // controller must not keep the old one.
    currentFromPoint.reset();
    currentToPoint.reset();
    SimpleHumanoidController::DeInit();
}

// While the guest watches, the next target is already chosen, and the timer alone holds him back.
bool VisitorHumonoidController::CanMove() const {
    return watchingTimer <= 0 && currentToPoint && SimpleHumanoidController::CanMove();
}

void VisitorHumonoidController::MoveToPoint(Vec3 point) {
    SceneObject& body = CurrentControlledNpc->Object();
    // The target is taken at the body's own height, so the walk is level. At 1.2 metres per second
    // a frame of 0.02 seconds moves him 0.024 metres.
    body.SetPosition(Vec3::MoveTowards(body.Position(), point.WithY(body.Position().y), WalkSpeed * Time::Delta()));
    CurrentControlledNpc->NPCAnimator->SetBool("Walk", true);
}

void VisitorHumonoidController::ChooseDestination() {
    if (!map) {
        Log::Warning("Need MapOfInterestPoints");
        return;
    }
    if (!currentFromPoint) currentFromPoint = map->FindClosestPoint(CurrentControlledNpc->Object().Position());
    RecalcMovePoint();
}

void VisitorHumonoidController::RecalcMovePoint() {
    const Vec3 position = CurrentControlledNpc->Object().Position();
    // Arrival comes first, since it empties currentToPoint and so lets the next line draw a new
    // target. With no connected point the guest's own position becomes the target.
    if (Vec3::Distance(position, MovePoint) <= StoppingDistance) ProceedInterestPoint();
    if (map && currentFromPoint && !currentToPoint) currentToPoint = map->RandomConnectedPoint(*currentFromPoint);
    MovePoint = currentToPoint ? currentToPoint->GlobalPosition : position;
    stayingTime = 0;
}

void VisitorHumonoidController::ProceedInterestPoint() {
    using Kind = InterestPoint::InterestType;
    if (!currentToPoint) return;
    const Kind kind = currentToPoint->TypeOfPoint;
    // The watch is drawn in whole seconds. It is set before NextPoint clears the point just
    // reached.
    if (kind == Kind::WatchingPoint) watchingTimer = static_cast<float>(Random::Range(ShortestWatch, LongestWatch + 1));
    if (kind == Kind::WatchingPoint || kind == Kind::MovePoint) NextPoint();
}

void VisitorHumonoidController::NextPoint() {
    currentFromPoint = std::exchange(currentToPoint, std::nullopt);
}

void VisitorHumonoidController::SlowUpdate() {
    if (!currentFromPoint) return;
    if (watchingTimer > 0) {
        watchingTimer -= slowUpdateProc.DeltaTime();
        stayingTime = 0;
        return;
    }
    // A guest who stands with a clear way ahead has arrived or needs his target again. This also
    // resets stayingTime, so the timeout below builds up when the way is blocked or there is no
    // sensor.
    if (!isMoving && ObstacleSensor && ObstacleSensor->CanMove()) RecalcMovePoint();
    if (stayingTime > StayTimeout && currentToPoint) {
        // Stuck, he goes back the way he came. In ticks of exactly 0.5 seconds the time reaches
        // 4.5 on the ninth and the swap comes on the tenth, as the check precedes the addition.
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    stayingTime = isMoving ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace Game::Locations
