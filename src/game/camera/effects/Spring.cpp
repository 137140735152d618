/*
 * Steps a damped spring from force to acceleration, velocity and distance.
 */
#include "game/camera/effects/Spring.h"

namespace Game::Character::CameraEffects {

void Spring::Setup(float newMass, float startDistance, float stiffness, float newDamping) {
    mass = newMass;
    distance = startDistance;
    springConstant = stiffness;
    damping = newDamping;
    velocity = 0;
}

float Spring::Calculate(float deltaTime) {
    springForce = -springConstant * distance - velocity * damping;
    acceleration = mass > 0 ? springForce / mass : 0;
    // The distance moves by the velocity just updated, which keeps the oscillation stable. From
    // 0.3 at rest, with mass 1, stiffness 80 and a step of 0.02, velocity becomes -0.48 and
    // distance 0.2904.
    velocity += acceleration * deltaTime;
    distance += velocity * deltaTime;
    return distance;
}

}  // namespace Game::Character::CameraEffects
