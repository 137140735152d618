/*
 * Drops, pushes, teleports and collides rigid bodies, and compares the outcome with simple
 * mechanics. Most tests step physics directly through Simulate, while those that also need whole
 * frames use RunSeconds or RunFrames. Witness components record the contacts for later checks. The
 * last test lets colliders alter or destroy themselves and each other inside the callbacks.
 */
#include "PhysicsTest.h"
#include "engine/math/Random.h"
#include "engine/physics/SurfaceMaterial.h"

using namespace Engine;
using namespace Testing;

namespace {

using Bodies = EngineTest;

TEST_F(Bodies, FallHalfGTSquaredAndSleepWhereTheyLand) {
    const auto ground = MakeGround();
    const auto crate = GiveBody(MakeBlock({700, 30, 700}, Vec3::One), 10);
    RunSeconds(2);
    // Half of 9.81 times 2² is 19.62 m; the tolerance leaves room for the error of fixed steps.
    EXPECT_NEAR(30 - crate->Position().y, 9.81f * 2 * 2 / 2, 0.3f);
    RunSeconds(3);
    EXPECT_CLOSE(crate->Position(), Vec3(700, 0.5f, 700), 0.1f);
    EXPECT_TRUE(crate->IsSleeping());

    // The crate is asleep by now, so losing its support has to wake it, or it would hang in the
    // air.
    ground->SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(crate->Position().y, -3);
}

TEST_F(Bodies, ForcesAddUpAndActForOneStep) {
    // The two pushes sum to 10 on a mass of 4, and a step lasts 0.02 s. Force gives 10 / 4 * 0.02
    // = 0.05, Acceleration 10 * 0.02 = 0.2, Impulse 10 / 4 = 2.5 and VelocityChange 10. Five steps
    // run, so a force that lingered would show up as five times the speed.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10.0f}};
    for (const auto& [mode, speed] : cases) {
        const auto ball = MakeBall({}, 1, 4);
        ball->SetUsesGravity(false);
        ball->AddForce({4, 0, 0}, mode);
        ball->AddForce({6, 0, 0}, mode);
        Simulate(0.1f);
        EXPECT_CLOSE(ball->Velocity(), Vec3(speed, 0, 0), 1e-4f);
        DestroyNow(ball->Object());
    }
}

TEST_F(Bodies, RotationLocksActInBodyAxes) {
    const auto crate = GiveBody(MakeBlock({}, Vec3::One), 1);
    // At 90 degrees the body's z axis lies along the world's x axis. A lock on the world's z axis
    // would therefore stop the wrong half of the torque.
    crate->SetRotation(Quat::FromYaw(90));
    crate->SetConstraints(Freeze::RotationZ);
    crate->AddRelativeTorque({1, 0, 1}, ForceMode::VelocityChange);
    Simulate(0.02f);
    EXPECT_CLOSE(crate->Object().DirectionToLocal(crate->AngularVelocity()), Vec3::Right, 0.01f);
}

TEST_F(Bodies, KeepTheirVelocityThroughTeleportsAndTheirPlaceThroughANewCentreOfMass) {
    const auto ball = MakeBall({}, 0.5f);
    ball->SetUsesGravity(false);
    ball->SetVelocity({1, 0, 0});
    ball->Object().SetPosition({0, 50, 0});
    ball->SetCenterOfMass({0, 2, 0});
    ball->MovePosition(ball->Position() + Vec3::Forward);
    // No step runs between the two moves, so Position has to report the first one already for both
    // to count. The result is 2 m forward, next to 1 m to the right from the velocity that
    // outlived the teleport.
    ball->MovePosition(ball->Position() + Vec3::Forward);
    Simulate(1);
    EXPECT_CLOSE(ball->Position(), Vec3(1, 50, 2), 1e-3f);
}

TEST_F(Bodies, RefuseWhatIsNotANumber) {
    ExpectError("not a number");
    const auto ball = MakeBall({1, 2, 3}, 0.5f);
    ball->SetUsesGravity(false);
    Simulate(0.02f);
    const Vec3 bad{std::nanf(""), 0, 0};
    // Force, velocity and position are each given a NaN, which would spread through later sums if
    // it got in. The ball must stay where it was.
    ball->AddForce(bad);
    ball->SetVelocity(bad);
    ball->Object().SetPosition(bad);
    Simulate(0.1f);
    EXPECT_CLOSE(ball->Position(), Vec3(1, 2, 3), 1e-4f);
}

TEST_F(Bodies, BothSidesOfAContactSeeAPositiveImpactOnce) {
    const auto ball = MakeBall({-3, 0, 0}, 0.5f);
    const auto crate = GiveBody(MakeBlock({}, Vec3::One), 1);
    // A second collider at the same place gives the pair two touching shapes, yet each side must
    // hear of one contact.
    crate->Object().AddChild("Second")->AddComponent<BoxCollider>();
    const auto ballSaw = Watch(ball);
    const auto crateSaw = Watch(crate);
    ball->SetVelocity({6, 0, 0});
    crate->SetVelocity({-2, 0, 0});
    Simulate(0.4f);

    ASSERT_EQ(ballSaw->Begun.size(), 1u);
    ASSERT_EQ(crateSaw->Begun.size(), 1u);
    // The closing speed is 6 + 2 = 8, and it is positive for both sides. The normal, by contrast,
    // points towards the body that is told: left for the ball.
    EXPECT_NEAR(ballSaw->Begun[0].ImpactSpeed(), 8, 0.01f);
    EXPECT_NEAR(crateSaw->Begun[0].ImpactSpeed(), 8, 0.01f);
    EXPECT_CLOSE(ballSaw->Begun[0].Normal, Vec3::Left, 0.01f);
    EXPECT_GT(crateSaw->Begun[0].Impulse.x, 1);
    EXPECT_EQ(ballSaw->Begun[0].OtherBody, crate);
}

TEST_F(Bodies, FastOnesHitThinWallsAtFullSpeed) {
    MakeBlock({0, 0, 20.3f}, {10, 10, 0.05f});
    const auto shell = MakeBall({}, 0.1f);
    const auto saw = Watch(shell);
    // At 50 m/s the shell covers 1 m in a step, twenty times the thickness of the wall, so
    // checking only the end positions would miss it.
    shell->SetVelocity({0, 0, 50});
    Simulate(0.6f);
    EXPECT_LT(shell->Position().z, 20.3f);
    ASSERT_FALSE(saw->Begun.empty());
    EXPECT_NEAR(saw->Begun[0].ImpactSpeed(), 50, 0.1f);
}

TEST_F(Bodies, PassThroughWhatTheyIgnore) {
    const auto shelf = MakeBlock({0, -1, 0}, {20, 1, 20}, 8);
    const auto resting = MakeBall({0, 0, 0}, 0.5f);
    const auto byLayer = MakeBall({2, 0, 0}, 0.5f);
    const auto byPair = MakeBall({4, 0, 0}, 0.5f);
    Simulate(0.2f);
    // The balls already rest on the shelf, so both ways of ignoring must also end contacts that
    // exist.
    Physics::SetLayersMeet(8, 5, false);
    byLayer->Object().SetLayer(5);
    Physics::IgnoreCollision(shelf, byPair->GetComponent<Collider>());
    Simulate(1);
    EXPECT_NEAR(resting->Position().y, 0, 0.01f);
    EXPECT_LT(byLayer->Position().y, -3);
    EXPECT_LT(byPair->Position().y, -3);
}

TEST_F(Bodies, RestOnASlopeUntilTheirFrictionGoes) {
    const Quat tilt = Quat::AngleAxis(12, Vec3::Right);
    const auto ramp = MakeBlock({5, -1, 0}, {18, 2, 22});
    ramp->Object().SetRotation(tilt);
    const auto material = MakeAsset<SurfaceMaterial>();
    const auto box = MakeBlock({5, 0.6f, 0}, Vec3::One);
    box->Object().SetRotation(tilt);
    box->SetSurface(material);
    const auto crate = GiveBody(box, 10);
    Simulate(2);
    EXPECT_CLOSE(crate->Position(), Vec3(5, 0.51f, 0), 0.25f);

    material->StaticFriction = material->DynamicFriction = 0;
    // A crate at rest may be asleep, and a changed material alone need not wake it. Sliding freely
    // down 12 degrees gains about 2 m/s², some 4 m in two seconds.
    crate->WakeUp();
    Simulate(2);
    EXPECT_GT(crate->Position().z, 3);
}

TEST_F(Bodies, APedestrianMovedByHandTakesAKerbAndStopsAtAWall) {
    MakeGround();
    MakeBlock({0, 0, 7}, {10, 0.3f, 10});
    MakeBlock({0, 2, 6.5f}, {10, 4, 1});
    const auto walker = MakePedestrian({});
    Simulate(6, [&] { walker->MovePosition(walker->Position() + Vec3::Forward * 0.03f); });
    // The 300 moves of 0.03 m would lead to z = 9, but the wall's face is at 6 and the walker's
    // radius keeps it 0.3 m off. The kerb's top is at 0.15.
    EXPECT_CLOSE(walker->Position(), Vec3(0, 0.15f, 5.7f), 0.06f);
}

/// Does something drastic to itself or the other side at every touch.
struct Vandal : Component {
    void WhenContactStays(const Contact& contact) override { Wreck(contact.OtherCollider); }
    void WhenTriggerEnters(Ref<Collider> other) override { Wreck(other); }

    void Wreck(Ref<Collider> other) const {
        // A collider without a body, such as the ground, is never chosen as the other victim, so
        // the floor survives the test.
        const Ref<Collider> victim = other->Body() && Random::Value() < 0.5f ? other : GetComponent<Collider>();
        const Ref<RigidBody> body = victim->GetComponent<RigidBody>();
        switch (Random::Range(0, 60)) {
            case 0:
                return DestroyNow(victim->Object());
            case 1:
                return DestroyNow(body);
            case 2:
                return victim->Object().SetActive(false);
            case 3:
                return victim->SetTrigger(!victim->IsTrigger());
            case 4:
                return victim->Object().SetLayer(Random::Range(0, 4));
            case 5:
                // Both arms of the conditional must be void, so void() stands for doing nothing
                // when there is no body.
                return body ? body->SetKinematic(!body->IsKinematic()) : void();
            case 6:
                return victim->Object().SetLocalScale(Vec3::One * Random::Range(0.0f, 1.5f));
            default:
                // Most draws land here and query the world from inside a callback, which has to
                // work while bodies are being changed.
                Physics::OverlapSphere(victim->Object().Position(), 2);
        }
    }
};

TEST_F(Bodies, HooksMayChangeAndDestroyAnything) {
    MakeGround();
    for (int frame = 0; frame < 300; ++frame) {
        const Vec3 place = Random::InUnitSphere() * 3 + Vec3::Up * 4;
        const auto body = frame % 2 ? MakeBall(place, 0.5f) : GiveBody(MakeBlock(place, Vec3::One), 5);
        body->Object().AddComponent<Vandal>();
        RunFrames();
    }
    // Whatever was destroyed or switched off must be gone from the queries too, not just from the
    // scene.
    for (const Ref<Collider>& collider : Physics::OverlapSphere({}, 500)) EXPECT_TRUE(collider->IsActiveAndEnabled());
}

}  // namespace
