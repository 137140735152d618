/*
 * Moves the camera along the world's vertical by the spring's current distance, scaled by the fade
 * weight.
 */
#include "game/camera/effects/Stomp.h"

#include "engine/core/Time.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

void Stomp::OnUpdate() {
    View().Translate(Vec3::Up * (spring.Calculate(Time::Delta()) * FadeWeight()), Space::World);
}

}  // namespace Game::Character::CameraEffects
