/*
 * Runs the limb, aim and interaction solvers on a small posed skeleton and compares the world
 * positions and directions that come out. The fixture builds the bones, an animator playing a
 * one-pose clip and a shared target; a test adds its components to the body, moves the target,
 * runs frames and reads the hand or the chest.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "packages/ik/AimSolver.h"
#include "packages/ik/InteractionSystem.h"
#include "packages/ik/LimbSolver.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Ik;

namespace {

class IkTest : public Testing::EngineTest {
protected:
    IkTest() {
        const auto avatar = MakeAsset<Avatar>();
        avatar->BoneNames[static_cast<int>(HumanBone::Spine)] = "spine";
        avatar->BoneNames[static_cast<int>(HumanBone::Chest)] = "chest";
        avatar->BoneNames[static_cast<int>(HumanBone::LeftHand)] = "hand";
        animator->SetAvatar(avatar);
        animator->SetGraph(
            AnimationGraph::Playing(ClipBuilder("Stand", 1)
                                        .Pose(0, {{"spine", {}}, {"chest", {}}, {"arm", {}}, {"forearm", {-20, 0, 0}}})
                                        .Build()));
    }

    Ref<InteractionObject> AddDoor(Vec3 position) {
        const auto door = Spawn<InteractionObject>();
        door->Object().SetPosition(position);
        door->Grip = target;
        door->Object().AddComponent<InteractionTrigger>()->Ranges = {{2, {{door, {Effector::LeftHand}}}}};
        return door;
    }

    Ref<SceneObject> body = SceneObject::Create("Body");
    // Members are built in this order, each from those above it. The chest ends up at height 1.3
    // with the arm's root on it, and two bones of 0.3 give a reach of 0.6.
    Ref<SceneObject> chest = body->AddChild("spine", {0, 1, 0})->AddChild("chest", {0, 0.3f, 0});
    Ref<SceneObject> hand = chest->AddChild("arm")->AddChild("forearm", {0, -0.3f, 0})->AddChild("hand", {0, -0.3f, 0});
    Ref<Animator> animator = body->AddComponent<Animator>();
    Ref<SceneObject> target = SceneObject::Create("Target");
};

TEST_F(IkTest, ALimbReachesWhatItCanAndStretchesTowardsWhatItCannot) {
    body->AddComponent<LimbSolver>()->Target = target;
    target->SetPosition({0.2f, 1.4f, 0.3f});
    RunFrames();
    EXPECT_CLOSE(hand->Position(), target->Position(), 1e-3f);
    // Out of reach at shoulder height, so the straightened arm ends 0.6 along z from the shoulder.
    target->SetPosition({0, 1.3f, 9});
    RunFrames();
    EXPECT_CLOSE(hand->Position(), Vec3(0, 1.3f, 0.6f), 2e-3f);
}

TEST_F(IkTest, TheAnimatorsIkPassPlacesTheHandAndTurnsTheElbowToItsHint) {
    struct Reacher : Component {
        void WhenIkPass(int) override {
            GetComponent<Animator>()->Ik() = {.LeftHandPosition = {0, 1.3f, 0.4f},
                                              .LeftHandPositionWeight = 1,
                                              .LeftElbowHint = {-1, 1.3f, 0},
                                              .LeftElbowHintWeight = 1};
        }
    };
    body->AddComponent<Reacher>();
    RunFrames();
    EXPECT_CLOSE(hand->Position(), Vec3(0, 1.3f, 0.4f), 1e-3f);
    // With the hand 0.4 away and bones of 0.3, the elbow sits sqrt(0.09 - 0.04), about 0.22, off
    // the line from shoulder to hand; the hint puts that on the negative x side.
    EXPECT_LT(hand->Parent()->Position().x, -0.2f);
}

TEST_F(IkTest, AimingPointsAtTheTargetWithinItsLimitAndNeverPilesUp) {
    const auto aim = body->AddComponent<AimSolver>();
    aim->Target = target;
    target->SetPosition({10, 6, 20});
    RunSeconds(1);
    EXPECT_LT(Vec3::Angle(chest->Forward(), target->Position() - chest->Position()), 0.5f);

    target->SetPosition({20, 1.3f, 0});
    RunFrames();
    // Without the animator nothing writes the pose afresh each frame, so a solver that added its
    // turn to last frame's result would drift past the limit within this second.
    animator->SetEnabled(false);
    RunSeconds(1);
    EXPECT_NEAR(chest->Forward().Yaw(), aim->MaxAngle, 0.5f);
}

TEST_F(IkTest, TheClosestTriggerIsUsedAndTheHandGoesThereAndBack) {
    body->AddComponent<FullBodySolver>();
    const auto system = body->AddComponent<InteractionSystem>();
    target->SetPosition({0, 1.2f, 0.4f});
    AddDoor({0, 0, 5});
    EXPECT_EQ(system->ClosestTriggerIndex(), -1);
    EXPECT_FALSE(system->TriggerInteraction(-1));

    const auto far = AddDoor({1.5f, 0, 0});
    const auto near = AddDoor({0, 0, 1});
    EXPECT_EQ(system->ClosestObjectInRange(), near);
    bool reached = false;
    near->OnReached.Add([&] { reached = true; });

    const int index = system->ClosestTriggerIndex();
    EXPECT_TRUE(system->TriggerInteraction(index));
    // The near door already holds the left hand, so another interaction is refused until the hand
    // has come back.
    EXPECT_FALSE(system->StartInteraction(Effector::LeftHand, far));
    EXPECT_FALSE(system->TriggerEffectorsReady(index));
    ASSERT_TRUE(RunUntil([&] { return reached; }));
    EXPECT_CLOSE(hand->Position(), target->Position(), 1e-3f);
    RunSeconds(1);
    EXPECT_TRUE(system->TriggerEffectorsReady(index));
    // At rest the hand hangs at about 1.3 - 0.3 - 0.3 cos 20, or 0.72, well below the grip at 1.2.
    EXPECT_LT(hand->Position().y, 0.8f);
}

}  // namespace
