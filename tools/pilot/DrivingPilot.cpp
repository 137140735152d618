#include "pilot/DrivingPilot.h"

#include "content/city/CityPlan.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/npc/body/BaseNPC.h"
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
constexpr float BackingSpeed = 20;  ///< The most at which a careful driver backs away.
// Degrees.
constexpr float StraightEnough = 2.5f;
constexpr float SharpTurn = 30;
// Seconds.
constexpr float Foresight = 0.25f;
constexpr float StuckTime = 2.5f;
constexpr float BackingTime = 1.5f;

// Giving way, in metres and metres per second squared.
constexpr float Braking = 4;       ///< Well below what the brakes can do, so that a stop is sure.
constexpr float StopGap = 2.5f;    ///< Left between the nose and what stands in the way.
constexpr float Clearance = 0.6f;  ///< Kept on either side when passing.
constexpr float LookBeyond = 10;   ///< Past the braking distance at the present speed.
constexpr float ShortestLook = 15;
constexpr float BehindReach = 4;  ///< From the tail, where backing would hit someone.
constexpr float HeadingTime = 1;  ///< Seconds ahead that a car keeping to the road looks where it is going.
constexpr float CrawlSpeed = 6;   ///< km/h.
constexpr float KmhPerMps = 3.6f;

/// Half the length and half the width of a body, seen from above.
struct HalfSize {
    float Along;
    float Across;
};

constexpr HalfSize PersonSize{0.4f, 0.4f};

HalfSize SizeOf(VehicleType kind) {
    switch (kind) {
        case VehicleType::Bicycle:
        case VehicleType::Motorbike:
        case VehicleType::MotoSport:
            return {1.05f, 0.4f};
        case VehicleType::Tank:
            return {2.7f, 1.6f};
        case VehicleType::Truck:
            return {3.5f, 1.25f};
        default:
            return {2.3f, 1.0f};
    }
}

/// The fastest speed, in km/h, from which the vehicle stops short of something this far ahead of its nose.
float SpeedToStopIn(float gap) {
    return std::sqrt(2 * Braking * std::max(0.0f, gap - StopGap)) * KmhPerMps;
}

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

std::optional<DrivingPilot::Obstacle> DrivingPilot::ObstacleAhead(float reach, bool onTheRoadOnly) {
    const Ref<DrivableVehicle> own = Vehicle();
    const SceneObject& body = own->Object();
    const Vec3 forward = body.Forward().Flat().Normalized();
    const Vec3 right{forward.z, 0, -forward.x};
    const HalfSize size = SizeOf(own->GetVehicleType());

    std::optional<Obstacle> nearest;
    const auto consider = [&](const SceneObject& other, HalfSize otherSize, bool person) {
        const Vec3 offset = (other.Position() - body.Position()).Flat();
        const Vec3 otherForward = other.Forward().Flat().Normalized();
        const Vec3 otherRight{otherForward.z, 0, -otherForward.x};
        // Its extent along and across the vehicle's line, however it is turned.
        const float along = std::abs(Vec3::Dot(otherForward, forward)) * otherSize.Along +
                            std::abs(Vec3::Dot(otherRight, forward)) * otherSize.Across;
        const float across = std::abs(Vec3::Dot(otherForward, right)) * otherSize.Along +
                             std::abs(Vec3::Dot(otherRight, right)) * otherSize.Across;
        const float gap = Vec3::Dot(offset, forward) - size.Along - along;
        const float side = Vec3::Dot(offset, right);
        // What is already beside the vehicle, as the driver it threw out, is left to the stuck timer.
        if (gap < -size.Along || gap > reach || std::abs(side) > size.Across + across + Clearance) return;
        const bool blocks = std::abs(side) < size.Across + across;
        if (!nearest || gap < nearest->Gap) nearest = Obstacle{other.Position(), gap, side, across, blocks, person};
    };
    for (const Ref<DrivableVehicle>& vehicle : FindAllInScenes<DrivableVehicle>()) {
        if (vehicle != own) consider(vehicle->Object(), SizeOf(vehicle->GetVehicleType()), false);
    }
    for (const Ref<Game::Enemy::BaseNPC>& person : FindAllInScenes<Game::Enemy::BaseNPC>()) {
        // Someone on the pavement is no one in the way of a car that keeps to the road.
        if (!person->Object().IsUnder(own->Object()) && (!onTheRoadOnly || OnTheRoad(person->Object().Position())))
            consider(person->Object(), PersonSize, true);
    }
    return nearest;
}

Vec3 DrivingPilot::WayRound(const Obstacle& obstacle, Vec3 goal) {
    const SceneObject& body = Vehicle()->Object();
    const Vec3 forward = body.Forward().Flat().Normalized();
    const Vec3 right{forward.z, 0, -forward.x};
    // Dead ahead, it is passed on the side of the goal.
    const float side = std::abs(obstacle.Side) > 0.1f ? obstacle.Side : -Vec3::Dot(goal - body.Position(), right);
    const float passAt = obstacle.HalfWidth + SizeOf(Vehicle()->GetVehicleType()).Across + Clearance;
    return obstacle.Position - right * (Math::Sign(side) * passAt);
}

bool DrivingPilot::OnTheRoad(Vec3 point, float halfWidth) {
    using namespace Content::CityPlan;
    if (point.x < 0 || point.z < 0 || point.x > Size || point.z > Size) return false;
    return std::ranges::none_of(Blocks(), [&](const Block& block) {
        const Engine::Rect land = block.Outline;
        return point.x > land.x - halfWidth && point.x < land.Max().x + halfWidth && point.z > land.y - halfWidth &&
               point.z < land.Max().y + halfWidth;
    });
}

bool DrivingPilot::RoadAllTheWayTo(Vec3 point) {
    const Vec3 from = Vehicle()->Object().Position().Flat();
    const Vec3 line = point.Flat() - from;
    // A little short of the full width, as a car parked at the kerb stands with its side almost on it.
    const float halfWidth = 0.8f * SizeOf(Vehicle()->GetVehicleType()).Across;
    const int samples = std::max(1, static_cast<int>(line.Length()));
    for (int sample = 1; sample <= samples; ++sample) {
        if (!OnTheRoad(from + line * (static_cast<float>(sample) / static_cast<float>(samples)), halfWidth))
            return false;
    }
    return true;
}

bool DrivingPilot::SomethingBehind() {
    const Ref<DrivableVehicle> own = Vehicle();
    const SceneObject& body = own->Object();
    const HalfSize size = SizeOf(own->GetVehicleType());
    const auto behind = [&](const SceneObject& other, float otherHalfWidth) {
        const Vec3 local = body.PointToLocal(other.Position());
        return local.z < 0 && local.z > -size.Along - BehindReach &&
               std::abs(local.x) < size.Across + otherHalfWidth + Clearance;
    };
    for (const Ref<DrivableVehicle>& vehicle : FindAllInScenes<DrivableVehicle>()) {
        if (vehicle != own && behind(vehicle->Object(), SizeOf(vehicle->GetVehicleType()).Across)) return true;
    }
    for (const Ref<Game::Enemy::BaseNPC>& person : FindAllInScenes<Game::Enemy::BaseNPC>()) {
        if (!person->Object().IsUnder(body) && behind(person->Object(), PersonSize.Across)) return true;
    }
    return false;
}

void DrivingPilot::BackAwayFrom(Vec3 point) {
    const float steer = -Math::Sign(BearingOf(point));
    const double end = Time::ExactNow() + BackingTime;
    const double bound = Time::RealNow() + BackingTime / HeroPilot::SlowestPace;
    while (Time::ExactNow() < end && Time::RealNow() < bound) {
        Steer({steer, Vehicle()->Speed() > -BackingSpeed ? -1.0f : 0.0f});
        pilot.PassFrames();
    }
}

void DrivingPilot::DriveTo(Vec3 point, float speed, float tolerance, float limitSeconds) {
    const auto way = [&] { return (point - Vehicle()->Object().Position()).Flat().Length() - tolerance; };
    const double start = Time::ExactNow();
    const double end = start + limitSeconds;
    const double bound = Time::RealNow() + limitSeconds / HeroPilot::SlowestPace;
    double lastMoved = start;
    while (way() > 0 && HeroPilot::IsDriving() && Time::ExactNow() < end && Time::RealNow() < bound) {
        const float room = std::abs(BearingOf(point)) > SharpTurn ? 0 : way();
        float limit = std::min(speed, CornerSpeed + room * SpeedPerMetre);
        Vec3 aim = point;
        if (GivesWay) {
            const float metresPerSecond = std::max(0.0f, Vehicle()->Speed()) / KmhPerMps;
            const float reach = std::max(ShortestLook, metresPerSecond * metresPerSecond / (2 * Braking) + LookBeyond);
            // Off the road, as on the way back to it, everyone about is in the way.
            const bool onTheRoad = KeepsToTheRoad && OnTheRoad(Vehicle()->Object().Position());
            if (const auto obstacle = ObstacleAhead(reach, onTheRoad)) {
                // What would only be passed too closely is steered clear of at speed.
                if (obstacle->Blocks) limit = std::min(limit, SpeedToStopIn(obstacle->Gap));
                aim = WayRound(*obstacle, point);
                if (KeepsToTheRoad) {
                    // Round on the other side when that one is no road, and behind it when neither is, or when it
                    // is someone who might step either way.
                    if (!RoadAllTheWayTo(aim)) aim = obstacle->Position * 2 - aim;
                    if ((obstacle->Blocks && obstacle->Person) || !RoadAllTheWayTo(aim)) aim = point;
                }
            }
        }
        // Heading off the road, as out of a corner taken too wide, it slows to a crawl until it is straight again.
        if (KeepsToTheRoad && OnTheRoad(Vehicle()->Object().Position()) &&
            !OnTheRoad(Vehicle()->Object().Position() + Vehicle()->MainRigidbody()->Velocity() * HeadingTime))
            limit = std::min(limit, CrawlSpeed);
        const float excess = Vehicle()->Speed() - limit;
        Steer({TurnFor(aim), excess < 0 ? 1.0f : excess > BrakeMargin ? -1.0f : 0.0f});
        pilot.PassFrames();
        if (OnTheWay) OnTheWay();

        // After backing away, forward gets its full time again, even when what is behind kept the car from moving;
        // else one frame forward between backings would never free a car that is boxed in behind.
        if (Time::ExactNow() - lastMoved > StuckTime) {
            if (!KeepsToTheRoad || !SomethingBehind()) BackAwayFrom(point);
            lastMoved = Time::ExactNow();
        }
        if (std::abs(Vehicle()->Speed()) > Standstill) lastMoved = Time::ExactNow();
    }
    Steer({});
    if (!HeroPilot::IsDriving()) throw std::runtime_error("The hero lost his seat on the way");
    if (way() > 0) {
        throw std::runtime_error(fmt::format("The drive ended {:.0f} m from its goal after {:.1f} s of play",
                                             way() + tolerance, Time::ExactNow() - start));
    }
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
