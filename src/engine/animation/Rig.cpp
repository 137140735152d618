/*
 * Mixes clips into poses and writes poses to the scene objects under a model. Bones, rest and
 * poses share one index; a bone is added when a clip first names it, and it keeps its index from
 * then on. BindingOf remembers which bone each track belongs to, so names are searched once per
 * clip. Poses made before a bone was added are shorter, and Complete fills them up from the rest
 * pose.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Sampling.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Rig::Mix(RigPose& pose, Ref<AnimationClip> clip, float phase, float weight) {
    // Binding comes before Complete, because it may add bones that the pose then needs.
    const std::size_t* index = BindingOf(clip).BoneOfTrack.data();
    Complete(pose);
    const auto mix = [&](auto& value, const auto& samples) {
        // A channel without keys leaves the bone as earlier mixes made it.
        if (samples.empty()) return;
        const auto sample = ValueAt(samples, phase);
        value = weight >= 1 ? sample : Between(value, sample, weight);
    };
    for (const BoneTrack& track : clip->Tracks) {
        BonePose& bone = pose[*index++];
        mix(bone.Position, track.Positions);
        mix(bone.Rotation, track.Rotations);
        mix(bone.Scale, track.Scales);
    }
}

void Rig::Complete(RigPose& pose) const {
    // Only the tail is added: a pose of 3 bones in a rig of 5 gets rest entries 3 and 4 and keeps
    // its first three.
    if (pose.size() < rest.size()) pose.insert(pose.end(), rest.begin() + std::ssize(pose), rest.end());
}

void Rig::Mix(RigPose& pose, const RigPose& target, float weight, Ref<BoneMask> mask) const {
    Complete(pose);
    const BoneMask* part = mask.Get();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (part && !part->Covers(bones[i].Id)) continue;
        // A target stored before a bone was added has no entry for it, so that bone goes towards
        // its rest.
        const BonePose& goal = i < target.size() ? target[i] : rest[i];
        pose[i].Position = Between(pose[i].Position, goal.Position, weight);
        pose[i].Rotation = Between(pose[i].Rotation, goal.Rotation, weight);
        pose[i].Scale = Between(pose[i].Scale, goal.Scale, weight);
    }
}

void Rig::ApplyProperties(Ref<AnimationClip> clip, float phase) {
    for (std::size_t i = 0; i < clip->Properties.size(); ++i) {
        const PropertyTrack& track = clip->Properties[i];
        // The binding is looked up for each property, so no reference into the list is held while
        // Apply runs.
        if (SceneObject* target = bones[BindingOf(clip).BoneOfProperty[i]].Object.Get()) {
            track.Apply(*target, track.Values.Evaluate(phase * clip->Length));
        }
    }
}

void Rig::Write(const RigPose& pose) const {
    const std::size_t count = std::min(bones.size(), pose.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Bone& bone = bones[i];
        SceneObject* object = bone.Object.Get();
        if (!object) continue;
        // Channels that no bound clip animates are left alone, so game code can still move such a
        // bone.
        if (bone.Moves || bone.Turns) {
            object->SetLocalPose(bone.Moves ? pose[i].Position : object->LocalPosition(),
                                 bone.Turns ? pose[i].Rotation.Normalized() : object->LocalRotation());
        }
        if (bone.Scales) object->SetLocalScale(pose[i].Scale);
    }
}

void Rig::Rebind() {
    for (std::size_t i = 0; i < bones.size(); ++i) Attach(i);
}

void Rig::FindMissingBones() {
    // The exchange stores the present revision and gives the one last searched. If they are equal
    // the tree has not changed, and searching again would find nothing new.
    if (std::exchange(searchedRevision, model->TreeRevision()) == model->TreeRevision()) return;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i].Object) Attach(i);
    }
}

// The reference holds until another clip is bound, as that may move the list.
const Rig::Binding& Rig::BindingOf(Ref<AnimationClip> clip) {
    const auto known = std::ranges::find(bindings, clip, &Binding::Clip);
    if (known != bindings.end()) return *known;

    Binding binding{clip, {}, {}};
    for (const BoneTrack& track : clip->Tracks) {
        // IndexOf may grow the list of bones, so the reference is taken only after it returns.
        Bone& bone = bones[binding.BoneOfTrack.emplace_back(IndexOf(track.Name))];
        bone.Moves |= !track.Positions.empty();
        bone.Turns |= !track.Rotations.empty();
        bone.Scales |= !track.Scales.empty();
    }
    for (const PropertyTrack& track : clip->Properties) binding.BoneOfProperty.push_back(IndexOf(track.Target));
    return bindings.emplace_back(std::move(binding));
}

std::size_t Rig::IndexOf(const std::string& name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(bones, name, &Bone::Name) - bones.begin());
    if (index == bones.size()) {
        bones.push_back({name, name, {}});
        // Rest must grow along with bones before Attach, which writes to the same index. A bone
        // without an object keeps this default rest.
        rest.emplace_back();
        Attach(index);
    }
    return index;
}

void Rig::Attach(std::size_t index) {
    Bone& bone = bones[index];
    // An empty name stands for the model itself.
    const Ref<SceneObject> found = bone.Name.empty() ? model : model->FindDescendant(bone.Name);
    // Rest is read only when the object changes. Finding the same one again must not replace it,
    // because its present pose may come from an animation.
    if (found && found != bone.Object) {
        rest[index] = {found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
    }
    bone.Object = found;
}

}  // namespace Engine
