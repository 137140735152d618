#pragma once

#include <vector>

#include "engine/animation/Animator.h"

/// The one skeleton of every person, robot, rider and ragdoll. At rest it stands 1.8 m tall on its origin, faces
/// forward with its arms hanging, and no bone is rotated.
namespace Content::People {

using Engine::HumanBone;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec3;

enum class Side { Left, Right };

inline constexpr std::array BothSides{Side::Left, Side::Right};

/// The sign of x on that side.
constexpr float Outward(Side side) {
    return side == Side::Right ? 1.0f : -1.0f;
}

/// `rightBone` or its twin on the left. A bone of the trunk is its own twin.
HumanBone OnSide(HumanBone rightBone, Side side);

/// The object that the hips hang on.
inline constexpr const char* SkeletonRootName = "metarig";

const char* BoneName(HumanBone bone);
/// `HumanBone::Count` for the hips.
HumanBone ParentOf(HumanBone bone);
/// In the model's space.
Vec3 RestPosition(HumanBone bone);
/// From its parent.
Vec3 RestOffset(HumanBone bone);

/// Where a hand holds things, in the hand's space. A gun with its grip on the origin, its barrel along z and its top
/// along y sits right there, and so does a club whose shaft runs along y.
Engine::Pose HeldPose();

/// Adds the skeleton below `model` and gives its root.
Ref<SceneObject> AddSkeleton(Ref<SceneObject> model);
/// A skeleton that stands as the clip of that name begins: the pose of a rider in a vehicle's rig.
Ref<SceneObject> AddPosedSkeleton(Ref<SceneObject> parent, const std::string& clipName);
Ref<SceneObject> FindBone(Ref<SceneObject> model, HumanBone bone);
/// In the order of `HumanBone`, which the meshes of people are made for.
std::vector<Ref<SceneObject>> BonesOf(Ref<SceneObject> model);
/// A new child of the hand at `HeldPose`.
Ref<SceneObject> AddHolder(Ref<SceneObject> model, Side side, const std::string& name);

Ref<Engine::Avatar> HumanAvatar();
/// Everything from the spine up.
Ref<Engine::BoneMask> UpperBodyMask();
/// An animator with the avatar, on the model or on an object above it.
Ref<Engine::Animator> AddHumanAnimator(Ref<SceneObject> object, Ref<Engine::AnimationGraph> graph = {});

}  // namespace Content::People
