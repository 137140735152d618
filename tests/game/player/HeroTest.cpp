/*
 * Runs the hero through jumps, crouching, vaults, knock-downs and death in a small physical scene.
 * The fixture builds an inactive body with its capsule, mover and animated model; a test adds what
 * it needs and then calls Wake. From there the character component drives the mover and the motion
 * animator, while a DummyRagdoll takes over from both during a fall. After each action the tests
 * check that control has come back completely.
 */
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/hero/KrVaultDetector.h"
#include "game/player/hero/Kr_AxisState.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/LocomotionConfig.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/RootMotionApplicator.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "packages/motion/VaultDefinition.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Kr::Scripts;
using State = KrCharacter::CharacterState;

/// A hero on a floor. His component stays disabled, so that he needs no camera, stats or controls.
class HeroTest : public Testing::EngineTest {
protected:
    // Blocks lie on this layer and the mover's ground mask contains only it. A block on another
    // layer would not count as ground.
    static constexpr int Scenery = 10;

    HeroTest() {
        // The floor is one unit thick and centred at -0.5, so its top is at height 0.
        AddBlock({0, -0.5f, 0}, {100, 1, 100});
        body = SceneObject::Create("Hero");
        // The body stays inactive while it is put together, so that its components do not start
        // before they have their references.
        body->SetActive(false);
        body->AddComponent<CharacterCapsule>([](CharacterCapsule& capsule) {
            capsule.SetRadius(0.3f);
            capsule.SetCenter(Vec3::Up);
        });
        body->AddComponent<RigidBody>();
        body->AddComponent<Game::Weapons::WeaponController>()->SetEnabled(false);
        mover = body->AddComponent<KrCharacterController>();
        mover->groundLayers = LayerMask::Of({Scenery});

        model = AddModel("Model");
        model->Object().AddComponent<Motion::TrajectoryGenerator>();
        model->Object().AddComponent<Motion::RootMotionApplicator>();
        hero = body->AddComponent<KrCharacter>();
        hero->SetEnabled(false);
        hero->motionAnimator = model->Object().AddComponent<Motion::MotionAnimator>();
        hero->config = MakeAsset<Motion::LocomotionConfig>();
        hero->config->Jump.JumpEvent = Motion::EventDefinition::Named("Jump");
    }

    static void AddBlock(Vec3 centre, Vec3 size) {
        const auto block = SceneObject::Create("Block");
        block->SetLayer(Scenery);
        block->SetPosition(centre);
        block->AddComponent<BoxCollider>()->SetSize(size);
    }

    // Builds a skeleton of two bones with the hips at height 1, and an avatar that finds them by
    // name. The model and its double are built alike, so a pose of one fits the other.
    Ref<Animator> AddModel(const std::string& name) {
        const auto root = body->AddChild(name);
        root->AddChild("Hips", Vec3::Up)->AddChild("Chest");
        const auto avatar = MakeAsset<Avatar>();
        avatar->BoneNames[static_cast<int>(HumanBone::Hips)] = "Hips";
        avatar->BoneNames[static_cast<int>(HumanBone::Chest)] = "Chest";
        const auto animator = root->AddComponent<Animator>();
        animator->SetAvatar(avatar);
        return animator;
    }

    // Must be called before Wake. The double starts inactive and has a body only at its hips,
    // which is enough for it to fall.
    Ref<DummyRagdoll> AddDouble() {
        const auto twin = AddModel("Double");
        twin->Object().SetActive(false);
        const auto hips = twin->Bone(HumanBone::Hips);
        hips->AddComponent<BoxCollider>()->SetSize(Vec3::One * 0.3f);
        hips->AddComponent<RigidBody>()->SetMass(60);

        const auto graph = MakeAsset<AnimationGraph>();
        GraphLayer& layer = graph->AddLayer();
        layer.State("Standing");
        // The clip lifts the hips from the floor to their standing height in one second, after
        // which the graph goes on to Standing.
        layer.State("GetUp", ClipBuilder("GetUp", 1).Place(0, "Hips", {}).Place(1, "Hips", Vec3::Up).Build());
        layer.Go("GetUp", "Standing").AtEnd();
        twin->SetGraph(graph);

        const auto ragdoll = body->AddComponent<DummyRagdoll>();
        ragdoll->original = model;
        ragdoll->dummy = twin;
        ragdoll->_standUpStateName.assign(2, {.clipName = "GetUp", .sideUp = 1});
        ragdoll->_timeToResetBones = 0.3f;
        return ragdoll;
    }

    void Wake() {
        body->SetActive(true);
        // A disabled component does not set up its behaviours, so this is done by hand once the
        // body is active. The frames after it let him settle on the floor.
        hero->InitializeBehaviors();
        RunFrames(5);
    }

    // A jump, vault or fall may change the state, gravity, collision and root motion mode. Each of
    // them has to be back, or he would stand at the right height and still not be under control.
    void ExpectOnHisFeet(float height) {
        EXPECT_EQ(hero->currentState, State::Locomotion);
        EXPECT_TRUE(mover->IsGrounded() && mover->gravityEnabled && mover->CollisionEnabled());
        EXPECT_EQ(hero->motionAnimator->RootMotion, Motion::RootMotionMode::Applicator);
        EXPECT_NEAR(body->Position().y, height, 0.1f);
    }

    Ref<SceneObject> body;
    Ref<Animator> model;
    Ref<KrCharacter> hero;
    Ref<KrCharacterController> mover;
};

TEST_F(HeroTest, JumpsToTheSetHeightAndLands) {
    Wake();
    hero->DoJump(false);
    float peak = 0;
    // The peak is taken before the test for the end, so the last frame counts too. If the jump
    // never began, the loop would stop at once with a peak near 0 and miss the jump height.
    EXPECT_TRUE(RunUntil([&] {
        peak = std::max(peak, body->Position().y);
        return hero->currentState == State::Locomotion;
    }));
    RunSeconds(0.3f);
    EXPECT_NEAR(peak, hero->config->Jump.JumpHeight, 0.1f);
    ExpectOnHisFeet(0);
}

TEST_F(HeroTest, StandsUpFromACrouchAtSprintSpeed) {
    hero->config->SprintSettings.Speed = 9;
    hero->config->CrouchSettings.Speed = 1;
    Wake();
    hero->SetSprinting(true);
    hero->SetCrouching(true);
    // Crouching goes before sprinting. The sprint is only covered, so standing up brings back 9.
    EXPECT_EQ(hero->trajectoryGenerator->MaxSpeed, 1);
    hero->SetCrouching(false);
    EXPECT_EQ(hero->trajectoryGenerator->MaxSpeed, 9);

    hero->SetStrafing(true);
    // While he strafes, the request to sprint is refused.
    hero->SetSprinting(true);
    EXPECT_FALSE(hero->Sprinting());
}

TEST_F(HeroTest, VaultsOntoALedgeButNotOntoLevelGround) {
    const auto stepUp = MakeAsset<Motion::VaultDefinition>();
    stepUp->Event = Motion::EventDefinition::Named("StepUp");
    // The floor he stands on rises by 0, which is below this limit, so level ground offers no
    // vault.
    stepUp->MinRise = 0.4f;
    stepUp->MaxRise = 2;
    stepUp->OffsetMethod = Motion::ContactOffsetMethod::Offset;
    stepUp->ContactOffset = {0, 0, 0.4f};
    const auto detector = body->AddComponent<KrVaultDetector>();
    detector->m_vaultDefinitions = {stepUp};
    detector->m_vaultConfigurations = {MakeAsset<Motion::VaultDetectionConfig>()};
    detector->m_layerMask = mover->groundLayers;
    Wake();
    EXPECT_FALSE(hero->VaultEventReady());

    // The block's top is at 0.5 + 0.5 = 1, within the allowed rise of 0.4 to 2. Its front is at
    // 2.4 - 2 = 0.4, just ahead of his capsule of radius 0.3.
    AddBlock({0, 0.5f, 2.4f}, {4, 1, 4});
    RunFrames();
    ASSERT_TRUE(hero->VaultEventReady());
    // With a vault ready, the jump command starts the vault, and he ends on top of the block at
    // height 1.
    hero->DoJump(false);
    RunSeconds(1);
    ExpectOnHisFeet(1);
}

TEST_F(HeroTest, GetsUpAfterAKnockDown) {
    const auto ragdoll = AddDouble();
    Wake();
    // The second argument tells whether he gets up again by himself. Input is blocked as soon as
    // he is pushed.
    ragdoll->PushForce({60, 0, 0}, true);
    EXPECT_EQ(GlobalVariables::blockInput, 1);
    ASSERT_TRUE(RunUntil([&] { return ragdoll->State() == DummyRagdoll::ZombieState::Idle; }));
    RunSeconds(0.5f);
    // The block is a counter, so 0 shows that the fall released exactly what it took.
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    ExpectOnHisFeet(0);
}

TEST_F(HeroTest, DeathWhileGettingUpKeepsHimDownWithOneInputBlock) {
    const auto ragdoll = AddDouble();
    Wake();
    ragdoll->PushForce({}, true);
    ASSERT_TRUE(RunUntil([&] { return ragdoll->State() == DummyRagdoll::ZombieState::StandingUp; }));
    // The second push arrives while he is getting up and must cancel that. Five seconds are more
    // than the one-second clip needs, so he would be standing by then if it had gone on.
    ragdoll->PushForce({}, false);
    RunSeconds(5);
    EXPECT_EQ(ragdoll->State(), DummyRagdoll::ZombieState::Ragdoll);
    // The first push already holds a block. A second one would remain after Resurrect and leave
    // the player without input.
    EXPECT_EQ(GlobalVariables::blockInput, 1);

    ragdoll->Resurrect();
    RunSeconds(0.5f);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    ExpectOnHisFeet(0);
}

TEST(LookAxis, WrapsOrStopsAtItsEnds) {
    struct Case {
        bool Wrap;
        float Given;
        float Expected;
    };
    // The range is 360 wide. With wrapping 185 becomes 185 - 360 = -175, and -185 becomes 175;
    // without it the value stops at the nearer end.
    for (const Case& c :
         {Case{true, 185, -175}, Case{true, -185, 175}, Case{false, 185, 180}, Case{false, -185, -180}}) {
        Kr_AxisState axis;
        // The limits and the mode are set first, because SetValue applies them to the given value.
        axis.min = -180;
        axis.max = 180;
        axis.wrap = c.Wrap;
        axis.SetValue(c.Given);
        EXPECT_EQ(axis.Value(), c.Expected);
    }
}

}  // namespace
