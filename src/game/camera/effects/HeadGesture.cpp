/*
 * Pins the camera where it stood at Play and swings it by a sine of the elapsed time.
 */
#include "game/camera/effects/HeadGesture.h"

#include "game/camera/utils/Interpolation.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

void HeadGesture::OnPlay() {
    heldPosition = View().Position();
}

void HeadGesture::Swing(Vec3 axis, Space space) {
    // Held fully until the fade-out starts, then eased over to wherever the camera has been posed.
    View().SetPosition(Utils::Interpolation::LerpS2(heldPosition, View().Position(), fadeOutNormalized));
    Disturb(axis * (Angle * FadeWeight() * std::sin(timeout * Speed)), space);
}

}  // namespace Game::Character::CameraEffects
