/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component with no change of axes or units, and adds a few helpers for poses and vectors. A
 * Bullet transform holds its rotation as a matrix, so a pose that goes there and back may come out
 * with slightly different numbers.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Quat.h"

namespace Engine::Detail {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.Rotation), ToBullet(pose.Position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
// The quaternion is worked out from the matrix, so it may have the opposite sign of the one that
// went in.
inline Pose FromBullet(const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

inline Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
inline bool IsFinite(const Pose& pose) {
    return pose.Position.IsFinite() && pose.Rotation.IsFinite();
}

/// Bit for bit, unlike the `==` of vectors and rotations.
inline bool Identical(const Pose& a, const Pose& b) {
    return a.Position.x == b.Position.x && a.Position.y == b.Position.y && a.Position.z == b.Position.z &&
           a.Rotation.x == b.Rotation.x && a.Rotation.y == b.Rotation.y && a.Rotation.z == b.Rotation.z &&
           a.Rotation.w == b.Rotation.w;
}

}  // namespace Engine::Detail
