#pragma once

namespace Game::Character::CameraEffects {

/// A damped spring along one axis.
struct Spring {
    float mass = 0.0f;
    float distance = 0.0f;
    float springConstant = 0.0f;
    float damping = 0.0f;
    float acceleration = 0.0f;
    float velocity = 0.0f;
    float springForce = 0.0f;

    void Setup(float newMass, float startDistance, float stiffness, float newDamping);
    /// Advances the spring and returns its distance.
    float Calculate(float deltaTime);
    void AddForce(float force) { velocity += force; }
};

}  // namespace Game::Character::CameraEffects
