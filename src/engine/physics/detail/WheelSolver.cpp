#include "engine/physics/detail/WheelSolver.h"

#include "engine/physics/Physics.h"

namespace Engine::Detail {

namespace {

constexpr int Iterations = 6;
constexpr float FullGripSlip = 0.08f;  // The slip angle, in radians, at which a tyre gives all its sideways force.
constexpr float RollLeverage = 0.3f;   // Tyres push this share of the way from the centre of mass down to the ground.
constexpr float LoadSharing = 0.8f;    // How far each tyre corners with the mean load instead of its own.
constexpr float TrailingGrip =
    1.2f;  // Tyres behind the centre of mass hold better, so a car runs wide and does not spin.
constexpr float TrailingSpeed = 3;     // Metres per second from which they do.
constexpr float BumpStopRate = 10;     // Per second; how fast a tyre pressed beyond its travel is pushed back.
constexpr float MaxBumpStopSpeed = 1;  // Metres per second.
constexpr float AirSpinDrag = 0.5f;    // Per second.
constexpr float MaxSpin = 400;         // Radians per second.
constexpr float LeastSize = 0.01f;     // Keeps a zero radius, travel or mass from dividing.

float Limited(float value, float limit) {
    return Math::Clamp(value, -limit, limit);
}

}  // namespace

bool WheelSolver::IsDriven(const Body& vehicle) {
    return std::ranges::any_of(vehicle.Wheels,
                               [](const Wheel* wheel) { return std::abs(wheel->MotorTorque) > wheel->BrakeTorque; });
}

void WheelSolver::Solve(Body& vehicle, float stepSeconds) {
    body = &vehicle;
    seconds = stepSeconds;
    tyres.clear();
    for (Wheel* wheel : vehicle.Wheels) Prepare(*wheel);

    for (int i = 0; i < Iterations; ++i) {
        float meanLoad = 0;
        for (Tyre& tyre : tyres) {
            SolveSpring(tyre);
            meanLoad += tyre.Spring.Impulse / static_cast<float>(tyres.size());
        }
        for (Tyre& tyre : tyres) SolveRolling(tyre);
        for (Tyre& tyre : tyres) SolveCornering(tyre, meanLoad);
        // Going back and forth keeps the first wheel from taking more than its share and pulling the car aside.
        std::ranges::reverse(tyres);
    }

    for (Wheel* wheel : vehicle.Wheels) {
        wheel->spin = std::isfinite(wheel->spin) ? Limited(wheel->spin, MaxSpin) : 0;
        wheel->spinAngle = Math::Repeat(wheel->spinAngle + wheel->spin * seconds * Math::RadToDeg, 360);
        wheel->groundKnown = false;
    }
}

void WheelSolver::Prepare(Wheel& wheel) {
    Tyre tyre{&wheel};
    tyre.Radius = std::max(LeastSize, wheel.Radius * wheel.Scale());
    tyre.Inertia = std::max(LeastSize, wheel.Mass * Math::Square(tyre.Radius) / 2);
    tyre.FreeSpin = wheel.spin + wheel.MotorTorque * seconds / tyre.Inertia;
    tyre.BrakeSpin = std::abs(wheel.BrakeTorque) * seconds / tyre.Inertia;

    const std::optional<RayHit>& ground = wheel.GroundHit();
    if (!ground) {
        wheel.spin = (tyre.FreeSpin - Limited(tyre.FreeSpin, tyre.BrakeSpin)) / (1 + AirSpinDrag * seconds);
        return;
    }

    const Quat steered = wheel.Object().Rotation() * Quat::FromYaw(wheel.SteerAngle);
    const Vec3 forward = Vec3::Cross(steered * Vec3::Right, ground->Normal).Normalized();
    const Vec3 groundVelocity = ground->Body ? ground->Body->State().VelocityAt(ground->Point) : Vec3::Zero;
    const float centreHeight = Vec3::Dot(body->Centre() - ground->Point, ground->Normal);
    const Vec3 gripPoint = ground->Point + ground->Normal * (centreHeight * (1 - RollLeverage));
    tyre.Spring = MakeRow(ground->Normal, ground->Point, groundVelocity);
    tyre.Forward = MakeRow(forward, gripPoint, groundVelocity);
    tyre.Sideways = MakeRow(Vec3::Cross(ground->Normal, forward), gripPoint, groundVelocity);

    const float travel = std::max(LeastSize, wheel.SuspensionDistance * wheel.Scale());
    const float extension = wheel.Extension();
    const float carried = body->Owner.Mass() / static_cast<float>(body->Wheels.size());
    const float rate = carried * -Physics::Gravity().y / (travel * std::max(LeastSize, wheel.RestCompression));
    const float damper = 2 * wheel.DampingRatio * std::sqrt(rate * carried);
    tyre.SpringImpulse = rate * (travel - std::max(0.0f, extension)) * seconds;
    tyre.Damping = (damper + rate * seconds) * seconds;
    tyre.LeastRise = extension > 0 ? -extension / seconds : std::min(-extension * BumpStopRate, MaxBumpStopSpeed);
    tyre.SlipSoftness = std::abs(SpeedWithout(tyre.Forward)) * FullGripSlip;
    const bool trails = Vec3::Dot(ground->Point - body->Centre(), FromBullet(body->Native.getLinearVelocity())) < 0;
    const bool rolling = std::abs(SpeedWithout(tyre.Forward)) > TrailingSpeed;
    tyre.SidewaysGrip = wheel.SidewaysStiffness * (trails && rolling ? TrailingGrip : 1);
    tyres.push_back(tyre);
}

WheelSolver::Row WheelSolver::MakeRow(Vec3 direction, Vec3 point, Vec3 groundVelocity) const {
    const btVector3 lever = ToBullet(Vec3::Cross(point - body->Centre(), direction));
    const btVector3 turn = body->Native.getInvInertiaTensorWorld() * lever;
    return {ToBullet(direction), lever, turn, body->Native.getInvMass() + lever.dot(turn),
            Vec3::Dot(groundVelocity, direction)};
}

/// The speed over the ground along a row, as it would be without the row's own impulse.
float WheelSolver::SpeedWithout(const Row& row) const {
    return row.Direction.dot(body->Native.getLinearVelocity()) + row.Lever.dot(body->Native.getAngularVelocity()) -
           row.GroundSpeed - row.Impulse * row.InverseMass;
}

void WheelSolver::SetImpulse(Row& row, float impulse) {
    const float more = impulse - std::exchange(row.Impulse, impulse);
    btRigidBody& native = body->Native;
    native.setLinearVelocity(native.getLinearVelocity() + row.Direction * (more * native.getInvMass()));
    native.setAngularVelocity(native.getAngularVelocity() + row.Turn * more);
}

void WheelSolver::SolveSpring(Tyre& tyre) {
    const float rise = SpeedWithout(tyre.Spring);
    const float sprung = (tyre.SpringImpulse - tyre.Damping * rise) / (1 + tyre.Damping * tyre.Spring.InverseMass);
    const float stopped = (tyre.LeastRise - rise) / tyre.Spring.InverseMass;
    SetImpulse(tyre.Spring, std::max({0.0f, sprung, stopped}));
}

/// Finds the tyre's push and the wheel's spin together: first as if the brake held, and else with the brake dragging.
void WheelSolver::SolveRolling(Tyre& tyre) {
    const float grip = tyre.Spring.Impulse * tyre.Owner->ForwardStiffness;
    const float speed = SpeedWithout(tyre.Forward);
    const float spinPerImpulse = tyre.Radius / tyre.Inertia;

    float impulse = Limited(-speed / tyre.Forward.InverseMass, grip);
    const float spinToHold = tyre.FreeSpin - impulse * spinPerImpulse;
    tyre.Owner->spin = 0;
    if (std::abs(spinToHold) > tyre.BrakeSpin) {
        const float braked = tyre.FreeSpin - Limited(spinToHold, tyre.BrakeSpin);
        const float slip = braked * tyre.Radius - speed;
        impulse = Limited(slip / (tyre.Forward.InverseMass + tyre.Radius * spinPerImpulse), grip);
        tyre.Owner->spin = braked - impulse * spinPerImpulse;
    }
    SetImpulse(tyre.Forward, impulse);
}

/// The force grows with the slip angle up to the grip. At a standstill it holds without creeping.
void WheelSolver::SolveCornering(Tyre& tyre, float meanLoad) {
    const float grip = Math::Lerp(tyre.Spring.Impulse, meanLoad, LoadSharing) * tyre.SidewaysGrip;
    const float give = grip > 0 ? tyre.SlipSoftness / grip : 0;
    SetImpulse(tyre.Sideways, Limited(-SpeedWithout(tyre.Sideways) / (tyre.Sideways.InverseMass + give), grip));
}

}  // namespace Engine::Detail
