#include "game/vehicles/ai/AutopilotCopter.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/kinds/DrivableHelicopter.h"

namespace Kr::Scripts {

using namespace Engine;

using Game::Vehicle::Driving::Hero;

namespace {

constexpr float HoverHeight = 40;       // Metres, whatever the ground.
constexpr float StoppingDistance = 40;  // Metres from the hero.
constexpr float SearchRadius = 100;     // Metres around the hero.
constexpr float RefreshPeriod = 1;      // Seconds.
constexpr float MaxBladeSpeed = 20;
constexpr float MaxPitch = 30;  // Degrees.
constexpr float TurnRate = 30;  // Per second.

}  // namespace

void AutopilotCopter::InitChase(Ref<RigidBody> vehicleBody) {
    Autopilot::InitChase(vehicleBody);
    NavMeshAgent->Object().SetParent(nullptr);
    NavMeshAgent->Object().SetPosition(vehicleBody->Position());
    NavMeshAgent->StoppingDistance = StoppingDistance;
    navMeshQueryFilter = NavMeshAgent->Filter();
    following.Stop();
    following = StartRoutine(SlowUpdate());
}

Routine AutopilotCopter::SlowUpdate() {
    while (true) {
        co_await Seconds(RefreshPeriod);
        if (!drivableVehicle) co_return;
        if (const auto spot = Navigation::NearestPoint(Hero()->Object().Position(), SearchRadius, navMeshQueryFilter)) {
            NavMeshAgent->SetDestination(spot->Position);
        }
    }
}

void AutopilotCopter::DropPassangers(bool autoFindExitPoint) {
    LetDriverOut(autoFindExitPoint, true);
}

void AutopilotCopter::LetHeroTakeOver() {
    // It holds the helicopter over its navigator whether or not its pilot is alive.
    if (drivableVehicle) LetGo();
}

void AutopilotCopter::StandDown() {
    // It hovers on where it is, no longer following him.
    following.Stop();
    Autopilot::StandDown();
}

void AutopilotCopter::EachFrame() {
    if (DriverWasKilled) RemoveWhenUnseen();
}

void AutopilotCopter::AfterFrame() {
    if (!drivableVehicle || !NavMeshAgent) return;
    SceneObject& body = drivableVehicle->Object();
    body.SetPosition(NavMeshAgent->Object().Position().WithY(HoverHeight));

    if (const auto helicopter = drivableVehicle.As<Game::Vehicle::DrivableHelicopter>()) {
        helicopter->SetIgnoreController(true);
        helicopter->SetCurrentBladesRotateSpeed(
            Math::Clamp(helicopter->CurrentBladesRotateSpeed() + Time::Delta(), 0, MaxBladeSpeed));
    }

    if (stoodDown) return;
    // An upward look reads as nearly 360 degrees, and so also gives the full pitch.
    Vec3 look = Quat::LookRotation(Hero()->Object().Position() - body.Position()).Euler();
    look.x = std::min(look.x, MaxPitch);
    body.SetRotation(Quat::Slerp(body.Rotation(), Quat::FromEuler(look), Time::Delta() * TurnRate));
}

}  // namespace Kr::Scripts
