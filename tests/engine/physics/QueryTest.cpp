/*
 * Checks casts, overlaps and trigger callbacks on small scenes whose distances can be worked out
 * by hand. The query tests never step physics, so results must follow from the objects' present
 * poses. The trigger tests do step it, and count calls through Witness.
 */
#include "PhysicsTest.h"

using namespace Engine;
using namespace Testing;

namespace {

using Queries = EngineTest;
using TriggerCalls = EngineTest;

TEST_F(Queries, CastsSkipTheirStartAndHonourMasksAndTriggers) {
    MakeFigure({0, -0.9f, 0});
    MakeBlock({}, Vec3::One);
    MakeBlock({0, 0, 3}, Vec3::One, Layers::IgnoreRaycast);
    const auto sensor = MakeBlock({0, 0, 5}, Vec3::One);
    sensor->SetTrigger(true);
    MakeBlock({0, 0, 10}, {4, 4, 1}, 10);
    const Ray ray({}, Vec3::Forward);

    // The ray starts inside the block at the origin, which is skipped. The block at z = 3 is on a
    // layer the default mask leaves out, so the trigger comes first.
    EXPECT_EQ(Physics::Raycast(ray).value().Collider, sensor);
    const RayHit solid = Physics::Raycast(ray, 20, Physics::CastLayers, Triggers::Ignore).value();
    EXPECT_CLOSE(solid.Point, Vec3(0, 0, 9.5f), 1e-4f);
    EXPECT_CLOSE(solid.Normal, Vec3::Back, 1e-4f);
    // The face is at 9.5, and the sphere's centre stops one radius short of it.
    EXPECT_NEAR(Physics::SphereCast(ray, 0.25f, 20, LayerMask::Of({10})).value().Distance, 9.25f, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll(ray, 20, LayerMask::All()).size(), 3u);
    std::array<RayHit, 1> buffer;
    // The block at z = 10 is also in the way, but the buffer has one slot and the count must not
    // exceed it.
    EXPECT_EQ(Physics::SphereCastInto(buffer, ray, 0.1f), 1);
    EXPECT_EQ(buffer[0].Collider, sensor);
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({{}, {}}));
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 4}));
}

TEST_F(Queries, SeeThePresentPoseAndScaleOfEveryAncestor) {
    const auto root = MakeObjectAt({});
    const auto sphere = root->AddChild("Ball", {0, 0, 2})->AddComponent<SphereCollider>();
    EXPECT_TRUE(Physics::AnyInSphere({0, 0, 2}, 0.1f));
    root->SetRotation(Quat::FromYaw(90));
    root->SetLocalScale(Vec3::One * 2);
    EXPECT_FALSE(Physics::AnyInSphere({0, 0, 2}, 0.1f));
    // Turned and doubled, the ball's centre is at x = 4 and its radius grows from 0.5 to 1, so the
    // ray meets it at 3.
    EXPECT_NEAR(Physics::Raycast({{}, Vec3::Right}).value().Distance, 3, 1e-3f);
    EXPECT_CLOSE(sphere->ClosestPoint({4, 9, 0}), Vec3(4, 1, 0), 1e-3f);
    EXPECT_CLOSE(sphere->WorldBounds().Size, Vec3::One * 2, 1e-3f);
}

TEST_F(Queries, OverlapsUseTheShapesAndNotTheirBounds) {
    MakeBlock({}, {10, 1, 1})->Object().SetRotation(Quat::FromYaw(45));
    EXPECT_EQ(Physics::OverlapSphere({3, 0, -3}, 0.2f).size(), 1u);
    // The turned block runs through (3, 0, -3). Its bounds also cover (3, 0, 3), but the shape is
    // far from there.
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 3}, 1).empty());
    EXPECT_TRUE(Physics::OverlapBox({2, 0, 2}, {5, 1, 0.5f}, Quat::FromYaw(45)).empty());
    // A box with no thickness still counts, and turned this way it reaches along its length to the
    // block.
    EXPECT_EQ(Physics::OverlapBox({2, 0, 2}, {5, 1, 0}, Quat::FromYaw(-45)).size(), 1u);
    EXPECT_EQ(Physics::OverlapCapsule({3, 0, 3}, {-3, 0, -3}, 0.1f).size(), 1u);
    // The capsule's underside is at 0.6 and the block's top at 0.5.
    EXPECT_TRUE(Physics::OverlapCapsule({3, 1, 3}, {-3, 1, -3}, 0.4f).empty());
}

TEST_F(TriggerCalls, ReachTheTriggerAndBothBodiesButNeverForItsOwnBody) {
    const auto carrier = MakeBall({}, 0.5f);
    carrier->SetKinematic(true);
    const auto sensor = carrier->Object().AddChild("Sensor")->AddComponent<SphereCollider>();
    sensor->SetRadius(3);
    sensor->SetTrigger(true);
    const auto visitor = MakeBall({2, 0, 0}, 0.5f);
    // Nothing holds the ball up, so sleep keeps it in place; a sleeping body must still get its
    // calls.
    visitor->Sleep();
    const Ref<Witness> witnesses[] = {Watch(carrier), Watch(sensor), Watch(visitor)};

    Simulate(0.1f);
    sensor->SetEnabled(false);
    sensor->SetEnabled(true);
    Simulate(0.02f);
    sensor->SetRadius(1);
    Simulate(0.1f);
    for (const Ref<Witness>& witness : witnesses) {
        // The first five steps give one enter and four stays, and switching the sensor back on
        // gives the second enter. The exit comes when the radius of 1 no longer reaches the
        // visitor's near side at 1.5, so switching off brings none. The carrier's own ball lies
        // inside the sensor and adds nothing.
        EXPECT_EQ(witness->Enters, 2);
        EXPECT_EQ(witness->Stays, 4);
        EXPECT_EQ(witness->Exits, 1);
    }
}

TEST_F(TriggerCalls, APickupThatVanishesIsTakenOnce) {
    const auto pickup = MakeBlock({}, Vec3::One);
    pickup->SetTrigger(true);
    const auto saw = Watch(pickup);
    saw->VanishesOnEnter = true;
    MakeBlock({}, Vec3::One);
    MakeBlock({}, Vec3::One)->SetTrigger(true);
    Simulate(0.1f);
    // Two other blocks overlap the pickup from the first step, but after the first enter it is
    // inactive and must not be told of the second.
    EXPECT_EQ(saw->Enters, 1);
}

}  // namespace
