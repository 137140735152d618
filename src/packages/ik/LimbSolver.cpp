/*
 * Moves a limb's end bone to the target, then turns it.
 */
#include "packages/ik/LimbSolver.h"

#include "engine/animation/BoneSolving.h"

namespace Ik {

using namespace Engine;

void LimbSolver::AfterFrame() {
    if (!Target || !Target->IsActiveInScene()) return;
    const Ref<SceneObject> end = PosedBone(End);
    if (!end) return;
    if (PositionWeight > 0) ReachWithLimb(*end, Target->Position(), PositionWeight);
    // Comes after the reach, which may itself turn the end bone.
    if (RotationWeight > 0) end->SetRotation(Quat::Slerp(end->Rotation(), Target->Rotation(), RotationWeight));
}

}  // namespace Ik
