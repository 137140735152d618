/*
 * Raises the view to KickAngle by KickTime and lets it sink back by Length, with a curve of its
 * own instead of the base's fade weight.
 */
#include "game/camera/effects/FireKick.h"

#include "game/camera/utils/Interpolation.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

using Utils::Interpolation;

void FireKick::OnPlay() {
    KickTime = Math::Clamp(KickTime, 0, Length);
}

void FireKick::OnUpdate() {
    float lift = 0;
    // With a KickTime of 0 this branch is not taken, so nothing is divided by zero.
    if (timeout < KickTime) {
        lift = Interpolation::LerpS2(0.0f, KickAngle, timeout / KickTime);
    } else if (timeout < Length) {
        lift = Interpolation::LerpS(KickAngle, 0.0f, Math::InverseLerp(KickTime, Length, timeout));
    }
    Disturb({-lift, 0, 0});
}

}  // namespace Game::Character::CameraEffects
