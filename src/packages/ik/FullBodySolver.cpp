/*
 * Keeps one goal per hand and foot and, once the frame's pose is written, reaches for each that
 * has a target and a weight.
 */
#include "packages/ik/FullBodySolver.h"

#include "engine/animation/BoneSolving.h"

namespace Ik {

using namespace Engine;

namespace {

// Indexed by `Effector`, so the order must match that enum.
constexpr std::array<HumanBone, EffectorCount> BoneOfEffector = {HumanBone::LeftHand, HumanBone::RightHand,
                                                                 HumanBone::LeftFoot, HumanBone::RightFoot};

}  // namespace

void FullBodySolver::SetGoal(Effector effector, Ref<SceneObject> target, float weight) {
    goals.at(static_cast<std::size_t>(effector)) = {target, weight};
}

void FullBodySolver::AfterFrame() {
    for (std::size_t i = 0; i < EffectorCount; ++i) {
        const Goal& goal = goals[i];
        if (!goal.Target || goal.Weight <= 0) continue;
        const Ref<SceneObject> end = PosedBone(BoneOfEffector[i]);
        if (!end) continue;
        // Kept and put back after the reach, so that the hand or foot holds its animated rotation.
        const Quat posed = end->Rotation();
        ReachWithLimb(*end, goal.Target->Position(), goal.Weight);
        end->SetRotation(posed);
    }
}

}  // namespace Ik
