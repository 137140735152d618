/*
 * Dips the camera on a spring that is pushed during the first frames after Play.
 */
#include "game/camera/effects/Fall.h"

#include "engine/core/Time.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

namespace {

constexpr float DeepestDip = 2;      ///< Metres.
constexpr float HardestImpact = 10;  ///< Metres per second.

}  // namespace

float Fall::DistanceMax() const {
    // An impact of 5 allows 2 * 0.5 = 1 metre; from 10 upwards the limit stays at 2.
    return DeepestDip * Math::Clamp01(ImpactVelocity / HardestImpact);
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    forceFramesLeft = ForceFrames;
}

void Fall::OnUpdate() {
    if (forceFramesLeft > 0) {
        spring.AddForce(Force);
        --forceFramesLeft;
    }
    // Only the downward side is capped. A negative distance, the rebound, passes through and lifts
    // the camera.
    const float dip = std::min(spring.Calculate(Time::Delta()), DistanceMax());
    View().Translate(Vec3::Down * (dip * FadeWeight()), Space::World);
}

}  // namespace Game::Character::CameraEffects
