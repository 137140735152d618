/*
 * Lets a Brain place its own object from the virtual cameras in the scene and checks where it ends
 * up. The first test covers choice by priority and the blend between cameras; the others cover a
 * third-person view held off a wall and one lagging behind its target. A frame must run after each
 * change before the Brain's position shows it.
 */
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "packages/virtual_camera/Brain.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace VirtualCameras;
using CameraBrain = Testing::EngineTest;

TEST_F(CameraBrain, BlendsToTheHighestPriorityEvenWhilePaused) {
    const auto brain = Spawn<Brain>();
    const auto first = Spawn<VirtualCamera>();
    const auto second = Spawn<VirtualCamera>();
    second->Priority = 0;
    second->Object().SetPosition({10, 0, 0});
    RunFrames();
    EXPECT_EQ(brain->LiveCamera(), first);

    Time::SetScale(0);
    second->Priority = 20;
    // Half the blend lies midway between x = 0 and x = 10. The full blend time run next goes past
    // the end, so the position must then be exact.
    RunSeconds(brain->BlendTime / 2);
    EXPECT_CLOSE(brain->Object().Position(), Vec3(5, 0, 0), 0.1f);
    RunSeconds(brain->BlendTime);
    EXPECT_EQ(brain->Object().Position(), Vec3(10, 0, 0));

    // With both priorities at zero no camera drives the Brain, so a position set by hand stays.
    first->Priority = second->Priority = 0;
    brain->Object().SetPosition(Vec3::One);
    RunFrames();
    EXPECT_EQ(brain->Object().Position(), Vec3::One);
}

TEST_F(CameraBrain, AShoulderViewStaysInFrontOfAWallAndReturnsWhenItIsGone) {
    const auto brain = Spawn<Brain>();
    const auto camera = Spawn<VirtualCamera>();
    camera->Follow = SceneObject::Create();
    camera->ThirdPerson = ThirdPersonBody{.ShoulderOffset = Vec3::Zero, .Distance = 4};
    camera->Obstacles = LayerMask::All();
    const auto wall = Spawn<BoxCollider>();
    // The box is one unit deep, so its face towards the target lies at z = -2, nearer than the
    // view's distance of 4.
    wall->Object().SetPosition({0, 0, -2.5f});
    RunFrames();
    EXPECT_CLOSE(brain->Object().Position(), Vec3(0, 0, -2 + camera->Clearance), 0.05f);

    Destroy(wall->Object());
    RunSeconds(2);
    EXPECT_CLOSE(brain->Object().Position(), Vec3(0, 0, -4), 0.01f);
}

TEST_F(CameraBrain, AShoulderViewTrailsAFastTargetByNoMoreThanItsLagAllows) {
    const auto brain = Spawn<Brain>();
    const auto camera = Spawn<VirtualCamera>();
    camera->Follow = SceneObject::Create();
    camera->ThirdPerson = ThirdPersonBody{.ShoulderOffset = Vec3::Zero, .Distance = 4, .Damping = {0, 0.05f, 0}};
    // Moves the target down one frame at a time and returns how far the camera is left above it.
    const auto fallFor = [&](float seconds) {
        for (float fallen = 0; fallen < seconds; fallen += FrameTime) {
            camera->Follow->Translate(Vec3::Down * (50 * FrameTime));
            RunFrames();
        }
        return brain->Object().Position().y - camera->Follow->Position().y;
    };
    RunFrames();
    // A lag of 0.05 s trails a target that falls at 50 m/s by a good 2 m, and the limit holds it to 0.3 m.
    EXPECT_GT(fallFor(1), 2);
    camera->ThirdPerson->MaxLag = 0.3f;
    EXPECT_NEAR(fallFor(0.1f), 0.3f, 0.001f);
    // A step below the limit, such as a kerb, is still eased over.
    RunSeconds(1);
    camera->Follow->Translate(Vec3::Down * 0.2f);
    RunFrames();
    // After a second at rest the gap starts at the whole 0.2 m step, and one frame of damping
    // shrinks it by exp(-frame / 0.05).
    EXPECT_NEAR(brain->Object().Position().y - camera->Follow->Position().y, 0.2f * std::exp(-FrameTime / 0.05f),
                0.01f);
}
