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
    RunSeconds(brain->BlendTime / 2);
    EXPECT_CLOSE(brain->Object().Position(), Vec3(5, 0, 0), 0.1f);
    RunSeconds(brain->BlendTime);
    EXPECT_EQ(brain->Object().Position(), Vec3(10, 0, 0));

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
    wall->Object().SetPosition({0, 0, -2.5f});
    RunFrames();
    EXPECT_CLOSE(brain->Object().Position(), Vec3(0, 0, -2 + camera->Clearance), 0.05f);

    Destroy(wall->Object());
    RunSeconds(2);
    EXPECT_CLOSE(brain->Object().Position(), Vec3(0, 0, -4), 0.01f);
}
