#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BoneMask.h"

namespace Engine {

/// The local pose of one bone.
struct BonePose {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1, 1, 1};
};

/// A pose for every bone of a rig, in the rig's order.
using RigPose = std::vector<BonePose>;

/// The objects of one model that clips move. It looks each clip's names up once, and writes only the channels
/// that some clip has animated.
class Rig {
public:
    Rig() = default;
    /// The model itself is the first bone, so a pose of this rig is never empty.
    explicit Rig(Ref<SceneObject> model) : model(model) { IndexOf({}); }

    const RigPose& RestPose() const { return rest; }

    /// Moves `pose` by `weight` towards the clip at `phase` (0 to 1), on the bones that both have. Bones that are
    /// new to the rig are appended to it.
    void Mix(RigPose& pose, Ref<AnimationClip> clip, float phase, float weight);
    /// Appends the rest pose of the bones that `pose` does not have yet.
    void Complete(RigPose& pose) const;
    /// Moves `pose` by `weight` towards `target` on the bones of `mask`; towards the rest pose on those
    /// that are newer than `target`.
    void Mix(RigPose& pose, const RigPose& target, float weight, Ref<BoneMask> mask = {}) const;

    void ApplyProperties(Ref<AnimationClip> clip, float phase);
    void Write(const RigPose& pose) const;

    /// Looks every bone up again by name. Those that were known keep their rest pose.
    void Rebind();
    /// Looks again for the bones that were not found, if the model's tree has changed since.
    void FindMissingBones();

private:
    struct Bone {
        std::string Name;
        NameId Id;
        Ref<SceneObject> Object;
        bool Moves = false;
        bool Turns = false;
        bool Scales = false;
    };
    struct Binding {
        Ref<AnimationClip> Clip;
        std::vector<std::size_t> BoneOfTrack;
        std::vector<std::size_t> BoneOfProperty;
    };

    const Binding& BindingOf(Ref<AnimationClip> clip);
    std::size_t IndexOf(const std::string& name);
    void Attach(std::size_t index);

    Ref<SceneObject> model;
    std::uint32_t searchedRevision = 0;
    std::vector<Bone> bones;
    RigPose rest;
    std::vector<Binding> bindings;
};

}  // namespace Engine
