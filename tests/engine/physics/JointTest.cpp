/*
 * Assembles a ragdoll, a turret and a bike from bodies and joints, drives them by hand through
 * Simulate, and checks that the joints hold, limit and steer. The ragdoll is built once as an
 * inactive template and copied for each launch. The other two apply their torques in the callback
 * ahead of each step, since a force acts for one step only.
 */
#include "PhysicsTest.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"

using namespace Engine;
using namespace Testing;

namespace {

using Joints = EngineTest;

/// A limb that hangs from its parent's bone, or stands on it when `length` is negative.
Ref<RigidBody> AddBone(Ref<RigidBody> parent, Vec3 offset, float length, float mass) {
    const auto capsule = parent->Object().AddChild("Bone", offset)->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.08f);
    capsule->SetHeight(std::abs(length));
    // The bone's origin is its joint, and the capsule extends from there. A length of 0.42 centres
    // it 0.21 below, while -0.25 centres it 0.125 above.
    capsule->SetCenter({0, -length / 2, 0});
    const auto bone = GiveBody(capsule, mass);
    const auto joint = bone->Object().AddComponent<ConfigurableJoint>();
    joint->Connect(parent);
    joint->TwistLimits = {-60, 60};
    joint->SwingLimit = 30;
    joint->Friction = 2;
    return bone;
}

Ref<SceneObject> MakeRagdollTemplate() {
    const auto root = SceneObject::CreateTemplate("Ragdoll");
    const auto box = root->AddChild("Hips", {0, 1, 0})->AddComponent<BoxCollider>();
    box->SetSize({0.3f, 0.2f, 0.2f});
    const auto hips = GiveBody(box, 12);
    const auto chest = AddBone(AddBone(hips, {0, 0.1f, 0}, -0.2f, 8), {0, 0.2f, 0}, -0.25f, 12);
    AddBone(chest, {0, 0.3f, 0}, -0.25f, 5);
    for (const float side : {-1.0f, 1.0f}) {
        AddBone(AddBone(chest, {side * 0.22f, 0.2f, 0}, 0.3f, 3), {0, -0.3f, 0}, 0.3f, 2);
        AddBone(AddBone(hips, {side * 0.1f, -0.1f, 0}, 0.42f, 8), {0, -0.42f, 0}, 0.45f, 5);
    }
    // Copies start inactive as well, so the test can set velocities before the bones take part in
    // physics. It must ask for inactive components to find them.
    root->SetActive(false);
    return root;
}

TEST_F(Joints, AThrownRagdollHoldsTogetherAndComesToRest) {
    MakeGround();
    const auto original = MakeRagdollTemplate();
    for (const Vec3 launch : {Vec3(0.3f, 0, 0.2f), Vec3(4, 3, 1), Vec3(-5, 6, 18), Vec3(2, -30, 0)}) {
        const auto doll = Instantiate(original, {300, 0.5f, 300}, Quat::FromYaw(40));
        const auto bones = doll->GetComponentsInChildren<RigidBody>(Inactive::Include);
        for (const Ref<RigidBody>& bone : bones) bone->SetVelocity(launch);
        // A bone's local position is its joint's place on the parent, so it stays the same for as
        // long as the joint holds.
        const Vec3 knee = bones.back()->Object().LocalPosition();
        doll->SetActive(true);
        Simulate(6);
        for (const Ref<RigidBody>& bone : bones) {
            EXPECT_LT(bone->Velocity().Length(), 0.1f);
            // Between 0 and 0.6 m: lying down, neither sunk into the ground nor left standing.
            EXPECT_NEAR(bone->WorldCenterOfMass().y, 0.3f, 0.3f);
        }
        EXPECT_CLOSE(bones.back()->Object().LocalPosition(), knee, 0.02f);
        // The root has no body and stays at the launch point, so this measures how far the hips
        // went. They must not end up noticeably against the throw.
        EXPECT_GT(Vec3::Dot((bones[0]->Position() - doll->Position()).Flat(), launch), -0.3f);
        DestroyNow(doll);
    }
}

TEST_F(Joints, ATurretTurnsToItsLimitsAndSurvivesItsRecoil) {
    MakeGround();
    const TestVehicle hull({}, 5000, {3, 1.4f, 6}, 4);
    const auto box = hull.Object().AddChild("Turret", {0, 1.7f, 0})->AddComponent<BoxCollider>();
    box->SetCenter({0, 0.3f, 0.2f});
    const auto turret = GiveBody(box, 1);
    // At 1 radian per second the 160 degrees take about 2.8 s and the 200 degrees back about 3.5
    // s, both within the 5 s given.
    turret->MaxAngularVelocity = 1;
    const auto hinge = box->Object().AddComponent<HingeJoint>();
    hinge->Connect(hull.Body, {}, Vec3::Up);
    hinge->UseLimits = true;
    hinge->Limits = {-40, 160};

    for (const float limit : {160.0f, -40.0f}) {
        Simulate(5, [&] { turret->AddRelativeTorque(Vec3::Up * Math::Sign(limit)); });
        EXPECT_NEAR(hull.Object().DirectionToLocal(box->Object().Forward()).Yaw(), limit, 2);
    }
    // The turret weighs 1 and the hull 5000, so 500 m/s of recoil shared between them is only
    // about 0.1 m/s. The joint must pass it on without the turret leaving its seat.
    turret->AddRelativeForce(Vec3::Back * 500, ForceMode::VelocityChange);
    Simulate(1, [&] { EXPECT_CLOSE(box->Object().LocalPosition(), Vec3(0, 1.7f, 0), 0.04f); });
    EXPECT_LT(hull.Body->Velocity().Length(), 0.3f);
}

TEST_F(Joints, ABikeOnWheelBodiesDrivesAndSteersByRebasing) {
    MakeGround();
    const auto frame = GiveBody(MakeBlock({0, 0.7f, 0}, {0.4f, 0.6f, 1.6f}), 200);
    frame->SetConstraints(Freeze::RotationZ);
    const auto addWheel = [&](float z) {
        const auto tyre = frame->Object().AddChild("Wheel", {0, -0.35f, z})->AddComponent<SphereCollider>();
        tyre->SetRadius(0.35f);
        const auto wheel = GiveBody(tyre, 15);
        // At 25 m/s a wheel of 0.35 m radius turns at about 71 radians per second, so a cap on its
        // spin would cap the bike's speed.
        wheel->MaxAngularVelocity = Math::Infinity;
        const auto joint = tyre->Object().AddComponent<ConfigurableJoint>();
        joint->Connect(frame);
        return joint;
    };
    const auto front = addWheel(0.75f);
    const auto rear = addWheel(-0.75f)->GetComponent<RigidBody>();
    const auto ride = [&](float seconds, float torque, float steer) {
        Simulate(seconds, [&] {
            const Vec3 angles = frame->Object().Euler();
            // Clearing the roll before each step keeps the bike upright; the lock on the frame's z
            // rotation stops new roll from building up.
            frame->SetRotation(Quat::FromEuler(angles.WithZ(0)));
            front->Object().SetEuler({angles.x, angles.y + steer, 0});
            // Setting the axis again makes the joint take the wheel's present pose as its rest
            // pose. It has to come after the turn, or the joint would pull the wheel back.
            front->SetAxis(Vec3::Right);
            rear->AddTorque(frame->Object().Right() * torque);
        });
    };

    ride(3, 200, 0);
    // A torque of 200 on a radius of 0.35 pushes with about 570 N. On 230 kg that is some 2.5
    // m/s², or at most 7.5 m/s after three seconds.
    EXPECT_GT(frame->Velocity().z, 6);
    ride(2, 0, 5);
    EXPECT_GT(frame->Object().Forward().Yaw(), 30);
    ride(10, 200, 0);
    EXPECT_GT(Vec3::Dot(frame->Velocity(), frame->Object().Forward()), 25);
    EXPECT_NEAR(frame->Position().y, 0.7f, 0.03f);
}

}  // namespace
