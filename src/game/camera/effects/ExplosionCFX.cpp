/*
 * Shakes the camera with noise while a spring pushes it along the line to the blast, both scaled
 * by the fade weight.
 */
#include "game/camera/effects/ExplosionCFX.h"

#include "engine/core/Time.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

void ExplosionCFX::OnPlay() {
    SpringEffect::OnPlay();
    // Taken once per Play, so position must be set before that.
    towardsBlast = (position - View().Position()).Normalized();
}

void ExplosionCFX::OnUpdate() {
    Shake(Size, Speed);
    View().Translate(towardsBlast * (spring.Calculate(Time::Delta()) * FadeWeight()), Space::World);
}

}  // namespace Game::Character::CameraEffects
