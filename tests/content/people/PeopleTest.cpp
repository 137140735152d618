/*
 * Builds the hero's body and checks how clips, graphs and physics move it, measuring bones in
 * world space. The fixture makes a fresh model for each test. A test then samples a clip straight
 * onto it, or adds a driver such as hero motion, an animator or a ragdoll and lets frames run. The
 * helper that reads bones looks at whatever the model field refers to at that moment, so a test
 * that replaces the model also changes what is measured.
 */
#include "content/people/Cast.h"
#include "content/people/Graphs.h"
#include "content/people/HeroMotion.h"
#include "content/people/Person.h"
#include "content/people/Ragdoll.h"
#include "engine/physics/BoxCollider.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Content::People;

namespace {

class PeopleTest : public Testing::EngineTest {
protected:
    PeopleTest() { BuildPerson(model, Cast::Hero()); }

    Vec3 At(HumanBone bone) const { return FindBone(model, bone)->Position(); }

    Ref<SceneObject> model = SceneObject::Create("Model");
};

TEST_F(PeopleTest, NoJointFlipsWithinAClipOrAcrossTheSeamOfALoop) {
    constexpr float LargestStep = 60;  // Degrees from one sample to the next.
    for (const Ref<AnimationClip>& clip : AllClips()) {
        for (const BoneTrack& track : clip->Tracks) {
            const std::vector<Quat>& turns = track.Rotations;
            // Starting at 1 gives each sample a predecessor, so a track with fewer than two
            // rotations has nothing to compare.
            for (std::size_t i = 1; i < turns.size(); ++i) {
                EXPECT_LT(Quat::Angle(turns[i - 1], turns[i]), LargestStep)
                    << clip->AssetName() << ' ' << track.Name << ' ' << i;
            }
            // A loop jumps from its last sample to its first, so these two must nearly coincide; a
            // track of a looping clip needs at least one rotation here.
            if (clip->Loops)
                EXPECT_LT(Quat::Angle(turns.front(), turns.back()), 1) << clip->AssetName() << ' ' << track.Name;
        }
    }
}

TEST_F(PeopleTest, APlantedFootHardlySlidesAtAnyOfTheHerosSpeeds) {
    AddHeroMotion(model);
    const auto generator = model->GetComponent<Motion::TrajectoryGenerator>();
    generator->InputVector = {0, 0, 1};
    for (const float speed : {0.8f, 1.6f, 3.0f, 5.0f, 9.0f}) {
        generator->MaxSpeed = speed;
        // The body gets a second to settle into the new speed before anything is measured.
        RunSeconds(1);
        std::vector<float> slides;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 before = At(HumanBone::RightFoot);
            RunFrames();
            const Vec3 after = At(HumanBone::RightFoot);
            // The foot counts as planted only if it is within 0.015 of its rest height both before
            // and after the frame; a swinging foot would drown the slide in its own speed.
            if (std::max(before.y, after.y) > RestPosition(HumanBone::RightFoot).y + 0.015f) continue;
            slides.push_back((after - before).Flat().Length() / FrameTime);
        }
        // The median leaves out the moments of lifting and setting down.
        ASSERT_GT(slides.size(), 10u) << speed;
        // The median is picked by index, so the list must be sorted first. At speed 5 the middle
        // slide has to stay below 0.4.
        std::ranges::sort(slides);
        EXPECT_LT(slides[slides.size() / 2], 0.08f * speed) << speed;
    }
}

TEST_F(PeopleTest, TheHeroEndsOnTheSeatWithHisHipsAndStandsAgainAfterGettingOut) {
    const auto motion = AddHeroMotion(model);
    // ASSERT_TRUE returns from the function it stands in, so it ends this lambda and not the test,
    // and the lambda has to return void. The contact is added before the event begins.
    const auto play = [&](HeroEvent event, Vec3 contact, float yaw) {
        const auto definition = HeroEventDefinition(event);
        definition->AddContact(contact, yaw);
        ASSERT_TRUE(motion->FindEventClip(definition->EventName));
        motion->BeginEvent(definition);
        ASSERT_TRUE(RunUntil([&] { return motion->IsEventComplete(); }));
    };
    for (const char* kind : {"Car", "Motorbike"}) {
        motion->SwapDataSet(1);
        motion->RequiredTags.Add(kind);
        play(HeroEvent::OpenVehicle, {-1.5f, 0, 0}, 90);
        play(HeroEvent::GetIn, {-0.4f, 0.6f, 0}, 0);
        RunSeconds(1);
        // Getting in puts the hips on the contact itself, while the contact for getting out lies
        // on the ground and the hips end 0.97 above it.
        EXPECT_CLOSE(At(HumanBone::Hips), Vec3(-0.4f, 0.6f, 0), 0.01f);
        EXPECT_CLOSE(model->Forward(), Vec3::Forward, 0.01f);

        play(HeroEvent::GetOut, {-1.6f, 0, 0}, 0);
        // Tags and data set go back before the next kind, so the motorbike does not start with
        // what the car asked for.
        motion->ClearAllTags();
        motion->SwapDataSet(0);
        RunSeconds(1);
        EXPECT_CLOSE(At(HumanBone::Hips), Vec3(-1.6f, 0.97f, 0), 0.03f);
    }
}

TEST_F(PeopleTest, AnAimedGunPointsAheadAndTheLeftHandIsOnItsGrip) {
    const auto gun = AddHolder(model, Side::Right, "Gun");
    for (const Hold hold : AllHolds) {
        // The first entry spells out its pair because the type of the list is deduced from it; the
        // braced ones convert to that type.
        for (const auto& [clip, pitch] : {std::pair("Aim", 0.0f), {"AimUp", -60.0f}, {"AimDown", 60.0f}}) {
            SCOPED_TRACE(clip + HoldName(hold));
            Clip(clip + HoldName(hold))->Sample(model, 0);
            // A negative pitch looks up: -60 turns forward into about (0, 0.87, 0.5).
            EXPECT_CLOSE(gun->Forward(), Quat::FromEuler(pitch, 0, 0) * Vec3::Forward, 0.01f);
            EXPECT_CLOSE(At(HumanBone::LeftHand), gun->PointToWorld(LeftHandGrip(hold).Position), 0.04f);
        }
    }
}

TEST_F(PeopleTest, AFighterWalksByRootMotionStrikesAndShoots) {
    const auto animator = AddHumanAnimator(model, FighterGraph());
    animator->ApplyRootMotion = true;
    animator->SetFloat("Forward", 0.5f);
    RunSeconds(2);
    // Two seconds end at z = 3, so a Forward of 0.5 stands for 1.5 units a second, all of it from
    // root motion.
    EXPECT_CLOSE(model->Position(), Vec3(0, 0, 3), 0.05f);

    const auto reaches = [&](const char* state, int layer) {
        return RunUntil([&] { return animator->CurrentState(layer).IsName(state); }, 2);
    };
    animator->SetBool("DoMelee", true);
    animator->SetInteger("Melee", 4);
    EXPECT_TRUE(reaches("PunchRight", 0));
    animator->SetBool("DoMelee", false);
    EXPECT_TRUE(reaches("Move", 0));

    animator->SetInteger("RangedWeaponType", 4);
    animator->SetBool("RangedWeaponShoot", true);
    EXPECT_TRUE(reaches("ShootRifle", 1));
    // The shoot flag stays set, so the change of weapon type alone has to lead from the rifle
    // state to the pistol state.
    animator->SetInteger("RangedWeaponType", 0);
    EXPECT_TRUE(reaches("ShootPistol", 1));
}

TEST_F(PeopleTest, TheDoubleDoesNotJumpWhenItsRootIsTurnedAndItsStandUpLeavesByItself) {
    const auto animator = AddHumanAnimator(model, HeroDoubleGraph());
    const std::vector<Ref<AnimationClip>> clips = animator->Graph()->Clips();
    // The result of the search is dereferenced at once, so every stand-up has to name a clip of
    // this graph.
    for (const StandUp& way : HeroStandUps) {
        (*std::ranges::find(clips, way.ClipName, [](const auto& clip) { return clip->AssetName(); }))->Sample(model, 0);
        // Compared with the model's own forward, because each pass leaves the model turned.
        EXPECT_CLOSE(FindBone(model, HumanBone::Hips)->Up() * way.SideUp, model->Forward(), 0.01f);
        const Vec3 head = At(HumanBone::Head);

        // The head was read before this turn. Playing the clip and updating by zero time must put
        // it back at the same world position, although the root now faces the other way.
        model->Rotate({0, 180, 0});
        animator->Play(way.ClipName);
        animator->Update(0);
        EXPECT_CLOSE(At(HumanBone::Head), head, 0.01f);
        // No parameter is set, so the state can only be left by a transition of its own.
        EXPECT_TRUE(RunUntil([&] { return !animator->CurrentState().IsName(way.ClipName); }, 2));
    }
}

TEST_F(PeopleTest, ARagdollThatIsThrownMidStrideComesToRestInOnePiece) {
    // One unit high and centred at -0.5, the box has its top at y = 0.
    Spawn<BoxCollider>([](BoxCollider& ground) {
        ground.SetSize({50, 1, 50});
        ground.SetCenter({0, -0.5f, 0});
    });
    const auto original = CopyAsTemplate(model, "Ragdoll");
    AddRagdoll(original, 0);
    for (const char* pose : {"Stand", "Sprint", "AimRifle"}) {
        SCOPED_TRACE(pose);
        // Each pose starts from a new copy of the template, so no throw inherits the pose or speed
        // of the last one.
        model = Instantiate(original);
        Clip(pose)->Sample(model, 0.14f);
        const auto bodies = model->GetComponentsInChildren<RigidBody>();
        FindBone(model, HumanBone::Chest)->GetComponent<RigidBody>()->AddForce({0, 60, -120}, ForceMode::Impulse);
        RunSeconds(4);
        for (const Ref<RigidBody>& body : bodies) {
            EXPECT_LT(body->Velocity().Length(), 0.1f) << body->Object().Name();
            // Allows heights from -0.1 to 0.5, which a body part left standing or sunk through the
            // ground would miss.
            EXPECT_NEAR(body->Position().y, 0.2f, 0.3f) << body->Object().Name();
        }
        // A joint that came apart would show as a shin away from its rest offset.
        EXPECT_CLOSE(FindBone(model, HumanBone::LeftLowerLeg)->LocalPosition(), RestOffset(HumanBone::LeftLowerLeg),
                     0.03f);
        DestroyNow(model);
    }
}

}  // namespace
