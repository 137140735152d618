#include "pilot/DrivingPilot.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/player/interaction/PlayerInteractionsManager.h"

namespace Tools {

using namespace Engine;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;

namespace {

constexpr int FirstFinger = 30;
constexpr std::array ButtonNames{"SteerRight", "SteerLeft", "Accelerate", "Brake"};

// km/h.
constexpr float CornerSpeed = 25;
constexpr float SpeedPerMetre = 1.5f;  // More for each metre that is left to brake in.
constexpr float BrakeMargin = 8;
constexpr float Standstill = 2;
// Degrees.
constexpr float StraightEnough = 2.5f;
constexpr float SharpTurn = 30;
// Seconds.
constexpr float Foresight = 0.25f;
constexpr float StuckTime = 2.5f;
constexpr float BackingTime = 1.5f;

float BearingOf(Vec3 point) {
    const SceneObject& vehicle = DrivingPilot::Vehicle()->Object();
    return Math::DeltaAngle(vehicle.Forward().Yaw(), (point - vehicle.Position()).Yaw());
}

}  // namespace

Ref<DrivableVehicle> DrivingPilot::Vehicle() {
    return Game::Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle();
}

void DrivingPilot::Steer(Vec2 controls) {
    const VehicleType kind = Vehicle()->GetVehicleType();
    const bool hasPedals = kind == VehicleType::Car || kind == VehicleType::Motorbike;
    device == HeroPilot::Device::Touch&& hasPedals ? PressButtons(controls) : stick.Steer(controls);
}

void DrivingPilot::PressButtons(Vec2 controls) {
    const std::array wanted{controls.x > 0, controls.x<0, controls.y> 0, controls.y < 0};
    // Finding a button takes time, so all are found before the first is pressed.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!buttonPlaces[i]) buttonPlaces[i] = pilot.PointOf(ButtonNames[i]);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (std::exchange(buttonsHeld[i], wanted[i]) == wanted[i]) continue;
        const int finger = FirstFinger + static_cast<int>(i);
        wanted[i] ? pilot.FingerDown(finger, *buttonPlaces[i]) : pilot.FingerUp(finger, *buttonPlaces[i]);
    }
}

float DrivingPilot::TurnFor(Vec3 point) {
    const float turnRate = Vehicle()->MainRigidbody()->AngularVelocity().y * Math::RadToDeg;
    const float bearing = BearingOf(point) - turnRate * Foresight;
    return std::abs(bearing) < StraightEnough ? 0 : Math::Sign(bearing);
}

void DrivingPilot::BackAwayFrom(Vec3 point) {
    Steer({-Math::Sign(BearingOf(point)), -1});
    pilot.Pass(BackingTime);
}

void DrivingPilot::DriveTo(Vec3 point, float speed, float tolerance, float limitSeconds) {
    const auto way = [&] { return (point - Vehicle()->Object().Position()).Flat().Length() - tolerance; };
    const double end = Time::RealNow() + limitSeconds;
    double lastMoved = Time::RealNow();
    while (way() > 0 && HeroPilot::IsDriving() && Time::RealNow() < end) {
        const float room = std::abs(BearingOf(point)) > SharpTurn ? 0 : way();
        const float excess = Vehicle()->Speed() - std::min(speed, CornerSpeed + room * SpeedPerMetre);
        Steer({TurnFor(point), excess < 0 ? 1.0f : excess > BrakeMargin ? -1.0f : 0.0f});
        pilot.PassFrames();
        if (OnTheWay) OnTheWay();

        // After backing away, forward gets its full time again, even when what is behind kept the car from moving;
        // else one frame forward between backings would never free a car that is boxed in behind.
        if (Time::RealNow() - lastMoved > StuckTime) {
            BackAwayFrom(point);
            lastMoved = Time::RealNow();
        }
        if (std::abs(Vehicle()->Speed()) > Standstill) lastMoved = Time::RealNow();
    }
    Steer({});
    if (!HeroPilot::IsDriving()) throw std::runtime_error("The hero lost his seat on the way");
    if (way() > 0) throw std::runtime_error(fmt::format("The drive ended {:.0f} m from its goal", way() + tolerance));
}

void DrivingPilot::Stop() {
    const float direction = Math::Sign(Vehicle()->Speed());
    Steer({0, -direction});
    const bool stands = pilot.PassUntil([&] { return Vehicle()->Speed() * direction < Standstill; });
    Steer({});
    pilot.Pass(0.2f);
    if (!stands) throw std::runtime_error("The vehicle does not stop");
}

}  // namespace Tools
