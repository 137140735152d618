/*
 * Holds the skeleton as one table and derives the rest from it: names, parents, offsets, the bone
 * objects, the avatar and the upper-body mask. The table's index is the `HumanBone` value, so its
 * order has to match that enum. A model needs `AddSkeleton` before `FindBone`, `BonesOf` or
 * `AddHolder`, which find the bones by name below it. The avatar and the mask are made on first
 * use and then shared.
 */
#include "content/people/Skeleton.h"

#include "content/people/Clips.h"

namespace Content::People {

using namespace Engine;
using enum HumanBone;

namespace {

struct BoneRow {
    const char* Name;
    HumanBone Parent;
    Vec3 Position;
};

// A parent's row precedes its children's, because `AddSkeleton` fetches the parent from the bones
// already made.
constexpr std::array<BoneRow, HumanBoneCount> Rows{{
    {"hips", Count, {0, 0.98f, 0}},
    {"spine", Hips, {0, 1.08f, 0}},
    {"chest", Spine, {0, 1.26f, 0}},
    {"neck", Chest, {0, 1.50f, 0}},
    {"head", Neck, {0, 1.57f, 0}},
    {"shoulder.L", Chest, {-0.06f, 1.45f, 0}},
    {"upper_arm.L", LeftShoulder, {-0.21f, 1.44f, 0}},
    {"forearm.L", LeftUpperArm, {-0.21f, 1.15f, 0}},
    {"hand.L", LeftLowerArm, {-0.21f, 0.89f, 0}},
    {"shoulder.R", Chest, {0.06f, 1.45f, 0}},
    {"upper_arm.R", RightShoulder, {0.21f, 1.44f, 0}},
    {"forearm.R", RightUpperArm, {0.21f, 1.15f, 0}},
    {"hand.R", RightLowerArm, {0.21f, 0.89f, 0}},
    {"thigh.L", Hips, {-0.095f, 0.93f, 0}},
    {"shin.L", LeftUpperLeg, {-0.095f, 0.50f, 0}},
    {"foot.L", LeftLowerLeg, {-0.095f, 0.08f, 0}},
    {"toe.L", LeftFoot, {-0.095f, 0.03f, 0.13f}},
    {"thigh.R", Hips, {0.095f, 0.93f, 0}},
    {"shin.R", RightUpperLeg, {0.095f, 0.50f, 0}},
    {"foot.R", RightLowerLeg, {0.095f, 0.08f, 0}},
    {"toe.R", RightFoot, {0.095f, 0.03f, 0.13f}},
}};

// A left limb's rows stand right before the right one's, in the same order, so twins are this far
// apart.
constexpr int BonesInALimb = 4;

const BoneRow& RowOf(HumanBone bone) {
    return Rows.at(static_cast<std::size_t>(bone));
}

}  // namespace

HumanBone OnSide(HumanBone rightBone, Side side) {
    // The sign of x tells a right limb from the trunk, where x is 0. `RightHand`, at index 12,
    // becomes index 8; a left bone comes back unchanged.
    const bool mirrors = side == Side::Left && RestPosition(rightBone).x > 0;
    return mirrors ? static_cast<HumanBone>(static_cast<int>(rightBone) - BonesInALimb) : rightBone;
}

const char* BoneName(HumanBone bone) {
    return RowOf(bone).Name;
}

HumanBone ParentOf(HumanBone bone) {
    return RowOf(bone).Parent;
}

Vec3 RestPosition(HumanBone bone) {
    return RowOf(bone).Position;
}

Vec3 RestOffset(HumanBone bone) {
    // The hips' parent is `Count`, which has no row, so `at` would throw. For the others it is a
    // difference: the head lies 1.57 - 1.50 = 0.07 above the neck.
    return bone == Hips ? RestPosition(bone) : RestPosition(bone) - RestPosition(ParentOf(bone));
}

Pose HeldPose() {
    return {{0, -0.065f, 0}, Quat::FromEuler(90, 0, 0)};
}

Ref<SceneObject> AddSkeleton(Ref<SceneObject> model) {
    const Ref<SceneObject> root = model->AddChild(SkeletonRootName);
    std::vector<Ref<SceneObject>> bones;
    for (const BoneRow& row : Rows) {
        const auto bone = static_cast<HumanBone>(bones.size());
        const Ref<SceneObject> parent = bone == Hips ? root : bones.at(static_cast<std::size_t>(row.Parent));
        bones.push_back(parent->AddChild(row.Name, RestOffset(bone)));
    }
    return root;
}

Ref<SceneObject> AddPosedSkeleton(Ref<SceneObject> parent, const std::string& clipName) {
    const Ref<SceneObject> root = AddSkeleton(parent);
    // Poses the bones once; no animator is added here.
    Clip(clipName)->Sample(root, 0);
    return root;
}

Ref<SceneObject> FindBone(Ref<SceneObject> model, HumanBone bone) {
    return model->FindDescendant(BoneName(bone));
}

std::vector<Ref<SceneObject>> BonesOf(Ref<SceneObject> model) {
    std::vector<Ref<SceneObject>> bones;
    for (const BoneRow& row : Rows) bones.push_back(model->FindDescendant(row.Name));
    return bones;
}

Ref<SceneObject> AddHolder(Ref<SceneObject> model, Side side, const std::string& name) {
    const Pose held = HeldPose();
    return FindBone(model, OnSide(RightHand, side))->AddChild(name, held.Position, held.Rotation);
}

Ref<Avatar> HumanAvatar() {
    static const Ref<Avatar> avatar = [] {
        const auto made = MakeAsset<Avatar>("Human");
        std::ranges::transform(Rows, made->BoneNames.begin(), &BoneRow::Name);
        return made;
    }();
    return avatar;
}

Ref<BoneMask> UpperBodyMask() {
    static const Ref<BoneMask> mask = [] {
        const auto made = MakeAsset<BoneMask>("UpperBody");
        // Relies on the rows from the spine to the right hand being unbroken by a leg; the thighs
        // follow after them.
        for (int bone = static_cast<int>(Spine); bone <= static_cast<int>(RightHand); ++bone) {
            made->Bones.emplace_back(Rows.at(bone).Name);
        }
        return made;
    }();
    return mask;
}

Ref<Animator> AddHumanAnimator(Ref<SceneObject> object, Ref<AnimationGraph> graph) {
    return object->AddComponent<Animator>([&](Animator& animator) {
        animator.SetAvatar(HumanAvatar());
        animator.SetGraph(graph);
    });
}

}  // namespace Content::People
