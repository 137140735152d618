/*
 * Runs the taxi job as a state machine fed by bus events. A fare is drawn first, with its two
 * markers and passenger; OnStart then brings the taxi, and Advance and OnSeated carry the job
 * through pick-up, ride and drop-off to COMPLETE. Claiming the reward draws the next fare, which
 * the same taxi serves. ChangeState is the path for each step during play, while EachFrame runs
 * the clock and the mood. Failure, cancelling and a restart meet in WindUp, which returns to NONE
 * and clears the scene after a delay.
 */
#include "game/quests/taxi/QuestTaxi.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/city/roads/Kerb.h"
#include "game/economy/rewards/QuestClaimReward.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/groups/Kr_RidaziviUtility.h"
#include "game/npc/groups/NavigatorType.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/framework/Kr_MainMenuManager.h"
#include "game/quests/taxi/PassengerController.h"
#include "game/quests/taxi/PickUpPoint.h"
#include "game/quests/taxi/QuestLoopContainer.h"
#include "game/services/analytics/AppEventTracker.h"
#include "game/ui/map/GPSController.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/body/PlayerEnterVehicleEvent.h"
#include "packages/effects/Outline.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"
#include "packages/markers/Marker.h"
#include "packages/quests/Messages.h"
#include "packages/traffic/TrafficSystem.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Enemy::BaseNPC;
using Game::Vehicle::DrivableVehicle;

using ::Events::Bus;
using Game::Traffic::Kerb;
using Game::Vehicle::PlayerEnterVehicleEvent;
using enum QuestTaxiState;

namespace {

constexpr float ShortestRide = 300;  // Metres, in a straight line.
// Fare tests for more than 0.5, so a ride pays half unless the mood rises above its start.
constexpr float StartingSatisfaction = 0.5f;
constexpr float ResetDelay = 3.5f;  // Seconds.
constexpr Vec3 NavigatorOffset{0, 2, 0};
constexpr const char* MissionName = "QuestTaxi";

const GuestTaxiConfig& DrawGuest(const std::vector<GuestTaxiConfig>& guests) {
    float total = 0;
    for (const auto& guest : guests) total += guest.weightRate;
    float roll = Random::Range(0.0f, total);
    for (const auto& guest : guests) {
        roll -= guest.weightRate;
        // The strict test keeps a guest of weight 0 from being picked here when the roll is
        // exactly 0.
        if (roll < 0) return guest;
    }
    // Reached when rounding, or weights that sum to 0, leave the roll at 0 or above.
    return guests.at(guests.size() - 1);
}

}  // namespace

int QuestTaxi::Fare(int price, float satisfaction) {
    const float share = satisfaction > 0.8f ? 1.5f : satisfaction > 0.5f ? 1.0f : 0.5f;
    return Math::TruncateToInt(static_cast<float>(price) * share);
}

// Each subscription made here has its removal in WhenDisabled; keep the two lists in step.
void QuestTaxi::WhenEnabled() {
    Bus::Add<StartQuestEvent>(this, &QuestTaxi::OnStart);
    Bus::Add<CancelQuestEvent>(this, &QuestTaxi::CancelMission);
    Bus::Add<TriggerQuestRegion>(this, &QuestTaxi::OnRegion);
    Bus::Add<CrashEvent>(this, &QuestTaxi::OnCrash);
    Bus::Add<QuestClaimReward>(this, &QuestTaxi::OnRewardClaimed);
    Bus::Add<PassengerAlreadyInCar>(this, &QuestTaxi::OnSeated);
    Bus::Add<PlayerEnterVehicleEvent>(this, [this](const PlayerEnterVehicleEvent& event) {
        Advance(event.vehicle, WAIT_ENTER_VEHICLE, GO_PICKUP_POINT);
    });
    Bus::Add<EnterPickUpPointEvent>(this, [this](const EnterPickUpPointEvent& event) {
        Advance(event.vehicle, GO_PICKUP_POINT, WAIT_PASSENGER_ENTER);
    });
    Bus::Add<EnterGoalPointEvent>(
        this, [this](const EnterGoalPointEvent& event) { Advance(event.vehicle, GO_GOAL, WAIT_PASSENGER_EXIT); });
    Bus::Add<PassengerExitInCar>(
        this, [this](const PassengerExitInCar& event) { Advance(event.vehicle, WAIT_PASSENGER_EXIT, COMPLETE); });
    Bus::Add<PlayerDieManager::PlayerDieEvent>(this, &QuestTaxi::EndForTheRestart);
    if (const auto globals = GlobalVariables::Instance())
        globals->missionFailEvent->Add(this, &QuestTaxi::EndForTheRestart);
}

void QuestTaxi::WhenDisabled() {
    Bus::RemoveAll<StartQuestEvent>(this);
    Bus::RemoveAll<CancelQuestEvent>(this);
    Bus::RemoveAll<TriggerQuestRegion>(this);
    Bus::RemoveAll<CrashEvent>(this);
    Bus::RemoveAll<QuestClaimReward>(this);
    Bus::RemoveAll<PassengerAlreadyInCar>(this);
    Bus::RemoveAll<PlayerEnterVehicleEvent>(this);
    Bus::RemoveAll<EnterPickUpPointEvent>(this);
    Bus::RemoveAll<EnterGoalPointEvent>(this);
    Bus::RemoveAll<PassengerExitInCar>(this);
    Bus::RemoveAll<PlayerDieManager::PlayerDieEvent>(this);
    if (const auto globals = GlobalVariables::Instance()) globals->missionFailEvent->RemoveAll(this);
}

void QuestTaxi::WhenDestroyed() {
    // Both outlive the scene.
    state = NONE;
    ReleaseInput();
}

void QuestTaxi::OnStart(const StartQuestEvent& event) {
    // A new job may start while the last one still awaits its clean-up. The routine is stopped and
    // its work done at once, or it would later destroy the new job's markers and taxi.
    if (resetting.IsRunning()) {
        resetting.Stop();
        Bus::Raise(HideQuestAlertEvent{});
        CleanAll();
    }
    SpawnPickUpPoint();
    // No suitable pair of points was found, so there is no fare to start.
    if (!instancedPickPoint) return;
    // Already playing means that the player accepts another fare and has his taxi, so the steps of
    // bringing and entering it are skipped.
    if (isPlaying) return ChangeState(GO_PICKUP_POINT);
    // The taxi is copied from the stand, so a first start needs the player to be at one.
    if (!pointEnter) return;
    isPlaying = true;
    questInfo = QuestLoopContainer::Instance()->Find(event.questType);
    ChangeState(WAIT_ENTER_VEHICLE);
}

// Runs on leaving too, where the stand is null. The fare is drawn here, before QuestPopUp looks
// for it a frame later.
void QuestTaxi::OnRegion(const TriggerQuestRegion& event) {
    pointEnter = event.pointEnter;
    SpawnPickUpPoint();
}

void QuestTaxi::OnCrash(const CrashEvent& event) {
    // Crashes count only during the ride and only for the job's own taxi.
    if (state != GO_GOAL || event.Vehicle != instancedVehicle) return;
    satisfiedValue->SetValue(satisfiedValue->Value() - crashDecreaseValue);
    // From 0.5 with a decrease of 0.2, the mood goes to 0.3, 0.1 and -0.1, so the third crash
    // fails the job.
    if (satisfiedValue->Value() <= 0) MissionFail();
}

void QuestTaxi::OnRewardClaimed() {
    if (state != COMPLETE) return;
    SpawnPickUpPoint();
    // Opens the offer for the next fare without a stand. OnRegion hears this as well, but its draw
    // does nothing when the fare is already there.
    Bus::Raise(TriggerQuestRegion{QuestType::TAXI, true, nullptr});
}

void QuestTaxi::OnSeated(const PassengerAlreadyInCar& event) {
    if (state != WAIT_PASSENGER_ENTER || event.vehicle != instancedVehicle) return;
    // Kept so that DropPassengers can let them out at the goal or when the job ends early.
    passengers.push_back(event.passengerController);
    ChangeState(GO_GOAL);
}

// Ignores events that come in another state or from another vehicle, so a repeated trigger cannot
// move the job twice.
void QuestTaxi::Advance(Ref<DrivableVehicle> which, QuestTaxiState from, QuestTaxiState to) {
    if (state == from && which == instancedVehicle) ChangeState(to);
}

// The state is stored before the side effects, so code called from here already reads the new one.
// Markers and route are cleared first, since EnterState then turns on just what the new state
// needs. Listeners get the change last, when that work is done.
void QuestTaxi::ChangeState(QuestTaxiState next) {
    const QuestTaxiState previous = std::exchange(state, next);
    for (const auto& marker : {instancedPickPoint, instancedDestination}) {
        if (marker) marker->SetActive(false);
    }
    GPSController::Instance()->ClearGPS();
    for (const auto& stand : offerPoints) stand->SetActive(next == NONE);
    showProgressDeliveryEvent->Raise(next == GO_GOAL);
    EnterState(next);
    Bus::Raise(QuestTaxiChangeState{previous, next});
}

void QuestTaxi::EnterState(QuestTaxiState next) {
    switch (next) {
        case NONE:
            ReleaseInput();
            break;
        case WAIT_ENTER_VEHICLE:
            // Requires pointEnter, which OnStart checks before asking for this state.
            BringTaxi();
            break;
        case GO_PICKUP_POINT:
            LeadTo(*instancedPickPoint, alertPickUp, RouteToPickUp());
            break;
        case WAIT_PASSENGER_ENTER:
            instancedDestination->SetActive(true);
            HoldInput();
            break;
        case GO_GOAL:
            satisfiedValue->SetValue(StartingSatisfaction);
            ReleaseInput();
            LeadTo(*instancedDestination, alertGoGoal, distance);
            break;
        case WAIT_PASSENGER_EXIT:
            HoldInput();
            // Blocking input does not stop a car that is already rolling, so its velocity is
            // zeroed before the passengers get out.
            instancedVehicle->MainRigidbody()->SetVelocity(Vec3::Zero);
            DropPassengers();
            break;
        case COMPLETE:
            ReleaseInput();
            Bus::Raise(HideQuestAlertEvent{});
            // Takes away the markers but keeps the taxi for the next fare. HasFare is false from
            // here until another is drawn.
            Clean();
            Bus::Raise(QuestTaxiCompleteEvent{this});
            ::Quests::Messages::Send(this, "Complete Job");
            break;
    }
}

void QuestTaxi::BringTaxi() {
    // The stand's taxi may be inactive, so the search includes such objects. It serves as the
    // template: the copy is driven and later destroyed, and the stand keeps its own.
    vehicle = pointEnter->GetComponentInChildren<DrivableVehicle>(Inactive::Include);
    instancedVehicle = Instantiate(vehicle, vehicle->Object().Parent());
    instancedVehicle->Object().SetActive(true);
    NavigatorQuest(instancedVehicle->SimpleModel, true);
}

void QuestTaxi::LeadTo(SceneObject& marker, const std::string& alert, float routeLength) {
    marker.SetActive(true);
    GPSController::Instance()->RequestGPSWorldTarget(marker.Position());
    Bus::Raise(QuestAlertEvent{alert, true});
    // Restarts the countdown for this leg: a route of 500 at 0.2 gives 100 seconds.
    timeOutValue->SetValue(routeLength * timePerKlm);
}

float QuestTaxi::RouteToPickUp() const {
    const Vec3 hero = GlobalVariables::Instance()->MainCharacter()->Object().Position();
    return GPSController::Instance()->GetDistance(hero, instancedPickPoint->Position());
}

void QuestTaxi::DropPassengers() {
    // The list is emptied before the calls, so a second drop, such as WindUp after the goal was
    // reached, finds nobody to let out.
    for (const auto& passenger : std::exchange(passengers, {})) {
        if (passenger) passenger->GetOutCar();
    }
}

// Counts the block both globally and here, so that ReleaseInput gives back this job's share and
// leaves the blocks of others.
void QuestTaxi::HoldInput() {
    ++blockInput;
    ++GlobalVariables::blockInput;
}

void QuestTaxi::ReleaseInput() {
    // A restart may have released every block already.
    GlobalVariables::ReleaseInputBlock(std::exchange(blockInput, 0));
}

void QuestTaxi::EachFrame() {
    const float speed = instancedVehicle ? instancedVehicle->Speed() : 0;
    // Set before the early return, so the flag falls back to false once the ride is over.
    isTooFast = state == GO_GOAL && speed > thresholdMaxSpeed;
    if (state != GO_GOAL && state != GO_PICKUP_POINT) return;
    // Speeding drains the mood and other driving restores it, both per second: a rate of 0.1
    // changes it by 0.3 in three seconds.
    const float moodRate = isTooFast ? -outOfSpeedDecreaseValue : speedSatisfiedRecovery;
    satisfiedValue->SetValue(satisfiedValue->Value() + moodRate * Time::Delta());
    timeOutValue->SetValue(timeOutValue->Value() - Time::Delta());
    // MissionFail sets the state to NONE, so the next frame returns early and the failure is not
    // repeated.
    if (timeOutValue->Value() <= 0) MissionFail();
}

// Draws one fare at a time and does nothing while one exists. The markers are created inactive and
// wait for ChangeState to show them. If no point qualifies as start or goal, it returns before
// creating anything.
void QuestTaxi::SpawnPickUpPoint() {
    if (instancedPickPoint) return;
    const auto pavement = Kerb::ShuffledPavement(Waypoints::TrafficSystem::Instance()->AllWaypoints());
    const auto start = std::ranges::find_if(pavement, [&](const auto& point) { return IsValidPointPickUp(point); });
    if (start == pavement.end()) return;
    Vec3 goal;
    Vec3 heading;
    const auto isGoal = [&](const auto& point) {
        return IsValidPointDestination(point, start->Position, goal, heading);
    };
    // The search stops at the first match, which leaves that point's place and direction in goal
    // and heading.
    if (std::ranges::none_of(pavement, isGoal)) return;

    // The value is present because IsValidPointPickUp accepted this waypoint by the same test.
    const Pose pickUp = Kerb::Beside(*start).value();
    fareMarker = instancedPickPoint = Instantiate(pickUpPrefab, pickUp.Position, pickUp.Rotation);
    instancedPickPoint->SetActive(false);
    instancedDestination = Instantiate(destinationPrefab, goal, Quat::LookRotation(heading));
    instancedDestination->SetActive(false);
    PlacePassenger(start->Position);

    distance = RouteToPickUp();
    // Replaces the previous fare's price, so Fare and TotalPrice speak of the new ride from here
    // on.
    totalPrice = Math::TruncateToInt(distance * pricePerKlm);
    using Status = ::Analytics::Feature_LEVEL_STATUS;
    Kr_MainMenuManager::SetCurrentMission(MissionName);
    AppEventTracker::Push_LevelStatus(Status::ACTION_NAME::_start, MissionName, "Side", Status::RESULT::NONE);
}

// Needs instancedPickPoint, both to face the passenger towards it and to hand it the controller.
void QuestTaxi::PlacePassenger(Vec3 position) {
    const Quat towardsRoad = Quat::LookRotation((instancedPickPoint->Position() - position).Flat());
    const auto body = Instantiate(DrawGuest(guestTaxiConfig).npc, position, towardsRoad);
    body->QuietControllerType = BaseNPC::NPCControllerType::Custom;
    // The controller is chosen before Init, and the one in use is read back afterwards for the
    // pick-up point.
    body->customController = GlobalVariables::Instance()->passengerController;
    body->Init();
    body->NPCRigidbody->SetKinematic(true);
    body->SetFactionEffect(false);
    instancedPickPoint->GetComponent<PickUpPoint>()->passenger = body->CurrentController().As<PassengerController>();
}

bool QuestTaxi::IsValidPointPickUp(const Waypoints::Waypoint& waypoint) const {
    return Kerb::Beside(waypoint).has_value();
}

bool QuestTaxi::IsValidPointDestination(const Waypoints::Waypoint& waypoint, Vec3 from, Vec3& point,
                                        Vec3& direction) const {
    // Cleared first, so a rejected waypoint leaves zeros rather than the values of an earlier one.
    point = direction = Vec3::Zero;
    // Checked before the kerb lookup, so near waypoints are dropped by distance alone.
    if (Vec3::Distance(waypoint.Position, from) < ShortestRide) return false;
    const auto spot = Kerb::Beside(waypoint);
    if (!spot) return false;
    point = spot->Position;
    direction = spot->Rotation * Vec3::Forward;
    return true;
}

void QuestTaxi::NavigatorQuest(Ref<SceneObject> target, bool value) {
    // An existing marker is reused, even an inactive one, so repeated calls do not stack markers
    // on the target.
    auto marker = target->GetComponentInChildren<Markers::Marker>(Inactive::Include);
    if (!marker) marker = target->AddChild("Navigator", NavigatorOffset)->AddComponent<Markers::Marker>();
    marker->Settings = Kr_RidaziviUtility::GetNavigatorForType(NavigatorType::Taxi);
    marker->Object().SetActive(value);

    const auto outline = target->GetOrAddComponent<Effects::Outline>();
    outline->Highlighted = outline->Selected = value;
    if (value) outline->LoadProfile(GlobalVariables::Instance()->highlightProfileQuest);
    outline->Refresh();
}

void QuestTaxi::MissionFail() {
    EndEarly(true);
}

void QuestTaxi::CancelMission() {
    EndEarly(false);
}

void QuestTaxi::EndEarly(bool failed) {
    // Cleared even when no job runs, so the next start goes through the stand again.
    isPlaying = false;
    if (state == NONE) return;
    const auto interactions = PlayerInteractionsManager::Instance();
    // Must come before WindUp, whose routine bars interaction with the taxi.
    if (interactions->IsDrivingAVehicle()) interactions->GetOutFromVehicle(false);
    WindUp(failed);
}

void QuestTaxi::EndForTheRestart() {
    // His death, or the failure of a mission he took on foot meanwhile, sends him home: the fare ends with it. That
    // shows its own banner and restart, and sees to the car he is in. The fare's own failure comes here too, ended.
    isPlaying = false;
    if (state != NONE) WindUp(false);
}

// The state becomes NONE before the failure is raised: EndForTheRestart listens to that event and
// would otherwise wind up a second time.
void QuestTaxi::WindUp(bool failed) {
    DropPassengers();
    ChangeState(NONE);
    if (failed) GlobalVariables::Instance()->missionFailEvent->Raise();
    resetting = StartRoutine(DelayReset());
}

Routine QuestTaxi::DelayReset() {
    // Adds one block on top of those the taxi may have, to keep it from being used during the
    // delay. It needs no removal, as CleanAll destroys the taxi.
    if (instancedVehicle) instancedVehicle->SetBlockInteractVehicle(instancedVehicle->BlockInteractVehicle() + 1);
    co_await Seconds(ResetDelay);
    Bus::Raise(HideQuestAlertEvent{});
    CleanAll();
}

void QuestTaxi::Clean() {
    fareMarker = nullptr;
    Destroy(std::exchange(instancedPickPoint, nullptr));
    Destroy(std::exchange(instancedDestination, nullptr));
}

void QuestTaxi::CleanAll() {
    Clean();
    // The member is cleared first, so nothing called during the removal finds the old taxi through
    // it.
    const auto taxi = std::exchange(instancedVehicle, nullptr);
    if (!taxi) return;
    // A hero who could not get out in time must not be destroyed with it.
    if (Game::Vehicle::Driving::Hero()->Object().IsUnder(taxi->Object()))
        PlayerInteractionsManager::Instance()->InstantExitVehicle();
    taxi->DeInit();
    Destroy(taxi->Object());
}

}  // namespace Kr::Scripts
