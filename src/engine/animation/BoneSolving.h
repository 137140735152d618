#pragma once

#include "engine/Forward.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Engine {

/// Where the middle joint of a two-bone limb lies when its end comes as near to `goal` as it can. The joint bends
/// towards the direction `bendTowards`.
Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendTowards);

/// Turns the parent and grandparent of `end` (a hand or foot) so that it moves by `weight` towards `goal`.
/// The elbow or knee keeps its side, or turns by `hintWeight` towards the point `hint`.
void ReachWithLimb(SceneObject& end, Vec3 goal, float weight, Vec3 hint = {}, float hintWeight = 0);

/// Turns `bone` by `share` of the turn, of at most `maxAngle` degrees, that takes the direction `from` to `to`.
void SwingBone(SceneObject& bone, Vec3 from, Vec3 to, float share, float maxAngle = 180);

}  // namespace Engine
