#pragma once

#include <vector>

#include "engine/physics/Wheel.h"
#include "engine/physics/detail/Body.h"

namespace Engine::Detail {

/// Applies the springs and tyres of one body's wheels for one step. All of them are solved together and implicitly, so
/// that no mass, step length or brake torque makes them jitter.
class WheelSolver {
public:
    void Solve(Body& vehicle, float stepSeconds);
    /// Whether a motor is turning any of the body's wheels.
    static bool IsDriven(const Body& vehicle);

private:
    /// One direction in which a wheel pushes the body.
    struct Row {
        btVector3 Direction;
        btVector3 Lever;        ///< The torque of a unit push.
        btVector3 Turn;         ///< The spin that a unit impulse gives the body.
        float InverseMass = 0;  ///< The speed that a unit impulse gives along `Direction`.
        float GroundSpeed = 0;
        float Impulse = 0;  ///< So far in this step.
    };

    struct Tyre {
        Wheel* Owner;
        Row Spring;
        Row Forward;
        Row Sideways;
        float Radius;
        float Inertia;
        float FreeSpin;       ///< With the motor, before the brake and the ground.
        float BrakeSpin;      ///< The most spin that the brake takes away.
        float SpringImpulse;  ///< From the compression alone.
        float Damping;        ///< Impulse for each metre per second of compression.
        float LeastRise;      ///< The slowest speed away from the ground that the end of the travel allows.
        float SidewaysGrip;   ///< The most sideways force, as a multiple of the load.
        float SlipSoftness;   ///< Sideways speed for each unit of impulse per load.
    };

    void Prepare(Wheel& wheel);
    Row MakeRow(Vec3 direction, Vec3 point, Vec3 groundVelocity) const;
    float SpeedWithout(const Row& row) const;
    void SetImpulse(Row& row, float impulse);
    void SolveSpring(Tyre& tyre);
    void SolveRolling(Tyre& tyre);
    void SolveCornering(Tyre& tyre, float meanLoad);

    Body* body = nullptr;
    float seconds = 0;
    std::vector<Tyre> tyres;
};

}  // namespace Engine::Detail
