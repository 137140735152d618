/*
 * Looks the animator up on first use and keeps it, trying the object and those below before those
 * above.
 */
#include "packages/ik/Solver.h"

#include "engine/animation/Animator.h"

namespace Ik {

using namespace Engine;

Ref<SceneObject> Solver::PosedBone(HumanBone bone) {
    if (!animator) animator = GetComponentInChildren<Animator>();
    if (!animator) animator = GetComponentInParent<Animator>();
    return animator && animator->HasPosedThisFrame() ? animator->Bone(bone) : nullptr;
}

}  // namespace Ik
