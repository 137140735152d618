/*
 * Turns a model's skeleton into a chain of jointed rigid bodies. `AddRagdoll` walks the table of
 * segments, and `AddSegment` gives a bone its collider, its body and, except for the hips, a joint
 * to the nearest body above. That search is why the table runs from parent to child. Twelve bodies
 * come out, with a limb's right one directly before its left.
 */
#include "content/people/Ragdoll.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"

namespace Content::People {

using namespace Engine;
using enum HumanBone;

namespace {

constexpr float JointFriction = 1.5f;  // Newton metres.
constexpr float LimbDrag = 0.1f;
constexpr float LimbAngularDrag = 1.5f;

/// One body. It covers its bone's own heights from `Low` to `High`, as a box when it has a depth and else as a capsule.
struct Segment {
    HumanBone Bone;
    float Mass;
    float Low;
    float High;
    float Width;
    float Depth;
    AngleRange Bend;  ///< Positive leans the trunk forward and swings a limb back.
    float Swing;
};

// Parents come before their children. A row for the right side serves the left too.
constexpr Segment Segments[] = {
    {Hips, 7, -0.13f, 0.08f, 0.32f, 0.22f, {}, 0},
    {Spine, 4, -0.01f, 0.17f, 0.3f, 0.2f, {-15, 35}, 15},
    {Chest, 7, 0, 0.25f, 0.36f, 0.23f, {-15, 35}, 15},
    {Head, 3, -0.02f, 0.26f, 0.22f, 0, {-35, 40}, 30},
    {RightUpperArm, 1.6f, -0.29f, 0.04f, 0.11f, 0, {-160, 55}, 70},
    {RightLowerArm, 1.4f, -0.37f, 0, 0.1f, 0, {-135, 0}, 0},
    {RightUpperLeg, 3.8f, -0.43f, 0.02f, 0.16f, 0, {-115, 25}, 30},
    {RightLowerLeg, 2.7f, -0.5f, 0, 0.13f, 0, {0, 135}, 0},
};

void AddShape(SceneObject& bone, const Segment& segment) {
    // The upper arm runs from -0.29 to 0.04, which gives a height of 0.33 about a centre at
    // -0.125.
    const Vec3 center{0, (segment.Low + segment.High) / 2, 0};
    const float height = segment.High - segment.Low;
    if (segment.Depth > 0) {
        bone.AddComponent<BoxCollider>([&](BoxCollider& box) {
            box.SetCenter(center);
            box.SetSize({segment.Width, height, segment.Depth});
        });
    } else {
        bone.AddComponent<CapsuleCollider>([&](CapsuleCollider& capsule) {
            capsule.SetCenter(center);
            capsule.SetRadius(segment.Width / 2);
            capsule.SetHeight(height);
        });
    }
}

Ref<RigidBody> AddSegment(SceneObject& bone, const Segment& segment) {
    // Mass and friction grow with the square of the size: at a scale of 1.1 a chest of 7 kg weighs
    // 8.47 kg.
    const float bulk = Math::Square(bone.WorldScale().y);
    AddShape(bone, segment);
    const Ref<RigidBody> body = bone.AddComponent<RigidBody>([&](RigidBody& added) {
        added.SetMass(segment.Mass * bulk);
        added.Drag = LimbDrag;
        added.AngularDrag = LimbAngularDrag;
    });
    if (segment.Bone == Hips) return body;

    bone.AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        // The search starts at the parent, as this bone already has a body that it could find
        // instead. Bones without one are passed over: the head skips the neck and joins the chest.
        joint.Connect(bone.Parent()->GetComponentInParent<RigidBody>(Inactive::Include));
        joint.TwistLimits = segment.Bend;
        // Zero for forearms and shins, which leaves elbows and knees to bend as hinges.
        joint.SwingLimit = segment.Swing;
        joint.Friction = JointFriction * bulk;
    });
    return body;
}

}  // namespace

std::vector<Ref<RigidBody>> AddRagdoll(Ref<SceneObject> model, int layer) {
    model->SetLayerOfTree(layer);
    std::vector<Ref<RigidBody>> bodies;
    for (const Segment& segment : Segments) {
        bodies.push_back(AddSegment(*FindBone(model, segment.Bone), segment));
        if (const HumanBone twin = OnSide(segment.Bone, Side::Left); twin != segment.Bone) {
            bodies.push_back(AddSegment(*FindBone(model, twin), segment));
        }
    }
    return bodies;
}

}  // namespace Content::People
