/*
 * Turns directions into a yaw, rotX, and a pitch, rotY, and back, and levels vectors and
 * rotations.
 */
#include "game/camera/utils/Math.h"

namespace Game::Character::Utils {

using namespace Engine;

void Math::ToSpherical(Vec3 direction, float& rotX, float& rotY) {
    // Forward (0, 0, 1) gives 0, and (1, 0, 0) gives half pi.
    rotX = std::atan2(direction.x, direction.z);
    rotY = std::atan2(direction.y, direction.Flat().Length());
}

void Math::ToCartesian(float rotX, float rotY, Vec3& direction) {
    // The result has unit length, so a round trip loses the original length.
    direction = {std::sin(rotX) * std::cos(rotY), std::sin(rotY), std::cos(rotX) * std::cos(rotY)};
}

Vec3 Math::VectorXZ(Vec3 vector) {
    return vector.Flat().Normalized();
}

void Math::CorrectRotationUp(Quat& rotation) {
    rotation = Quat::LookRotation(rotation * Vec3::Forward);
}

}  // namespace Game::Character::Utils
