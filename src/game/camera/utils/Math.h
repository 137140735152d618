#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Utils {

/// Conversions between directions and the rig's angles, which are in radians.
class Math {
public:
    static void ToSpherical(Engine::Vec3 direction, float& rotX, float& rotY);
    static void ToCartesian(float rotX, float rotY, Engine::Vec3& direction);
    /// The unit vector of the level part.
    static Engine::Vec3 VectorXZ(Engine::Vec3 vector);
    /// Takes the roll out.
    static void CorrectRotationUp(Engine::Quat& rotation);
};

}  // namespace Game::Character::Utils
