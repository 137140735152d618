/*
 * Builds the state machines that animate people, bosses and the hero. Most states are named after
 * their clip and transitions refer to them by that string, so a renamed clip has to be followed
 * through the graph. The game steers a graph through named values: `On` waits for a trigger, `If`
 * and `Unless` read a value that stays set, and `AtEnd` waits for a share of the clip. Gun and
 * flinch layers lie over the first layer with an upper-body mask. Clips are shared, so they are
 * copied before their events or tracks change.
 */
#include "content/people/Graphs.h"

#include <vector>

#include "content/people/Clips.h"
#include "content/people/Skeleton.h"
#include "game/combat/kinds/RangedWeaponType.h"
#include "game/player/animation/ShootingAssistant.h"
#include "game/player/body/MeleeAttackState.h"
#include "packages/animation_messages/AnimationMessages.h"

namespace Content::People {

using namespace Engine;
using Game::Character::CharacterController::MeleeAttackState;
using Game::Weapons::RangedWeaponType;

namespace {

GraphState& AddClipState(GraphLayer& layer, const std::string& name) {
    return layer.State(name, Clip(name));
}

/// A flinch of the upper body, so that whoever is hit keeps walking.
void AddHitLayer(AnimationGraph& graph) {
    GraphLayer& layer = graph.AddLayer(UpperBodyMask());
    layer.State("Unhurt");
    AddClipState(layer, "Hit");
    layer.Go("Unhurt", "Hit").On("Hit").Over(0.05f);
    layer.Go("Hit", "Unhurt").AtEnd(0.7f);
}

// Tests a whole number that is kept as a float, with half a unit of room at both ends so that
// rounding can't drop the first or last value. For the single value 2 it passes from 1.5 to 2.5.
// Values between `first` and `last` count too, so the order of the enum matters.
template <class Enum>
GraphTransition& IfWithin(GraphTransition& transition, NameId number, Enum first, Enum last) {
    return transition.IfAbove(number, static_cast<float>(first) - 0.5f)
        .IfBelow(number, static_cast<float>(last) + 0.5f);
}

/// "Forward" is a speed factor: half is a walk, and the most that a brain asks for is 2.5.
Ref<BlendSpace> FighterGaits(const std::string& atRest) {
    // The first coordinate is sideways, the second "Forward". At 0.825, midway between 0.5 and
    // 1.15, walk and run mix evenly; at 2.5 the mix is about 82 percent of the way from run to
    // sprint, so the pure sprint isn't reached.
    return BlendSpace::Of({{Clip(atRest), {0, 0}},
                           {Clip("Walk"), {0, 0.5f}},
                           {Clip("Run"), {0, 1.15f}},
                           {Clip("Sprint"), {0, 2.8f}},
                           {Clip("WalkBack"), {0, -0.6f}},
                           {Clip("StrafeLeft"), {-1.2f, 0}},
                           {Clip("StrafeRight"), {1.2f, 0}}});
}

void AddBlows(GraphLayer& body) {
    using enum MeleeAttackState;
    struct Blow {
        const char* State;
        MeleeAttackState First;
        MeleeAttackState Last;
    };
    // The ranges must not overlap, or two blows would answer to the same "Melee" number.
    constexpr Blow Blows[] = {
        {"PunchLeft", PunchLeft1, PunchLeft3},
        {"PunchRight", PunchRight1, PunchRight4},
        {"Stab", StabRight1, StabRight3},
        {"Swing", DoubleArmHit1, DoubleArmHit2},
        {"SwingBack", DoubleArmHit3, DoubleArmHit3},
        {"Chop", BattleAxeHit1, BattleAxeHit2},
        {"KickLowLeft", LowKickLeft1, LowKickLeft1},
        {"KickLowRight", LowKickRight1, LowKickRight1},
        {"KickLeft", HighKickLeft1, HighKickLeft1},
        {"KickRight", HighKickRight1, HighKick360Right1},
    };

    AddClipState(body, "Smash");
    body.Go("Guard", "Smash").If("DoSmash");
    body.Go("Smash", "Guard").AtEnd();
    for (const Blow& blow : Blows) {
        AddClipState(body, blow.State);
        // A blow starts from "Guard" while "DoMelee" is set and "Melee" lies in its range, and
        // returns there at its end, so a series of blows passes through the guard each time.
        IfWithin(body.Go("Guard", blow.State), "Melee", blow.First, blow.Last).If("DoMelee").Over(0.08f);
        body.Go(blow.State, "Guard").AtEnd();
    }
}

void AddGunLayer(AnimationGraph& graph) {
    using enum RangedWeaponType;
    struct Guns {
        Hold Held;
        RangedWeaponType First;
        RangedWeaponType Last;
    };
    constexpr Guns Kinds[] = {{Hold::Pistol, Pistol, Revolver},
                              {Hold::Rifle, Shotgun, Lasergun},
                              {Hold::Launcher, RocketLauncher, RocketLauncher},
                              {Hold::Heavy, Minigun, FireEyes}};

    GraphLayer& arms = graph.AddLayer(UpperBodyMask());
    arms.State("Unarmed");
    AddClipState(arms, "Reload");
    // Blows need the arms free: "DoMelee" empties the hands from any state, and the same bool bars
    // the way back to carrying below. Without that bar the layer would swing to and fro while a
    // fight lasts.
    arms.GoFromAny("Unarmed").If("DoMelee");
    // One reload state serves the four holds, so it leaves by way of "Unarmed", where the weapon's
    // type picks the right carry again.
    arms.Go("Reload", "Unarmed").Unless("RangedWeaponRecharge");
    for (const Guns& guns : Kinds) {
        const std::string carry = AddClipState(arms, "Carry" + HoldName(guns.Held)).Name;
        const std::string aim = AddClipState(arms, "Aim" + HoldName(guns.Held)).Name;
        const std::string shoot = AddClipState(arms, "Shoot" + HoldName(guns.Held)).SpeedFrom("ShootSpeed").Name;
        IfWithin(arms.Go("Unarmed", carry), "RangedWeaponType", guns.First, guns.Last).Unless("DoMelee");
        for (const std::string& armed : {carry, aim, shoot}) {
            // Conditions chained on one transition must hold together, so leaving a range at
            // either end takes two transitions. A change from pistol to rifle goes through
            // "Unarmed" and then enters "CarryRifle".
            arms.Go(armed, "Unarmed").IfBelow("RangedWeaponType", static_cast<float>(guns.First));
            arms.Go(armed, "Unarmed").IfAbove("RangedWeaponType", static_cast<float>(guns.Last));
            arms.Go(armed, "Reload").If("RangedWeaponRecharge");
        }
        arms.Go(carry, shoot).If("RangedWeaponShoot").Over(0.05f);
        arms.Go(carry, aim).If("Strafe");
        arms.Go(aim, shoot).If("RangedWeaponShoot").Over(0.03f);
        // With "Strafe" off, a shot fired from the carry goes on to the aim and stays there for
        // half of that clip before the gun is lowered, so quick shots don't make it bob.
        arms.Go(aim, carry).Unless("Strafe").AtEnd(0.5f).Over(0.3f);
        arms.Go(shoot, aim).Unless("RangedWeaponShoot").AtEnd(0.3f);
    }
}

/// The double's root is put at the height of its hips as it lies, so its clips sit that much lower. Its start pose is
/// sampled, blended to, and only then is the root turned half round; so the clip that is sampled faces backwards.
Ref<AnimationClip> ForTheDouble(const std::string& name, float yaw) {
    constexpr float LyingHipsHeight = 0.1f;
    const Ref<AnimationClip> clip = CopyAsset(Clip(name));
    clip->SetAssetName(name);
    BoneTrack& hips = *std::ranges::find(clip->Tracks, BoneName(HumanBone::Hips), &BoneTrack::Name);
    const Quat turn = Quat::FromYaw(yaw);
    // The hips carry the rest of the body, so turning and lowering their track, which the clip has
    // to have, moves the whole pose. With a yaw of 180, hips at (0, 0.1, 0.3) end at (0, 0, -0.3).
    // The rotations need the same turn, or the body would face one way and travel the other.
    for (Vec3& position : hips.Positions) position = turn * position + Vec3::Down * LyingHipsHeight;
    for (Quat& rotation : hips.Rotations) rotation = turn * rotation;
    return clip;
}

}  // namespace

Ref<AnimationGraph> CalmGraph() {
    const auto graph = MakeAsset<AnimationGraph>("Calm");
    GraphLayer& body = graph->AddLayer();
    for (const char* name : {"Stand", "Walk", "DancePole", "StepIn", "Passenger", "StepOut"}) AddClipState(body, name);
    body.GoFromAny("DancePole").On("Dance").Over(0.5f);
    body.GoFromAny("StepIn").On("GetIn");
    body.GoFromAny("StepOut").On("GetOut");
    body.Go("Stand", "Walk").If("Walk").Over(0.2f);
    body.Go("Walk", "Stand").Unless("Walk").Over(0.25f);
    body.Go("StepIn", "Passenger").AtEnd().Over(0.3f);
    body.Go("StepOut", "Stand").AtEnd();
    AddHitLayer(*graph);
    return graph;
}

Ref<AnimationGraph> FighterGraph() {
    const auto graph = MakeAsset<AnimationGraph>("Fighter");
    // The last two have to start at 1: at a "ShootSpeed" of 0 the shooting clips would stand
    // still, and without "OnGround" a fighter would begin to fall from "Move" before the game
    // first sets it.
    graph->Defaults = {{"Melee", static_cast<float>(MeleeAttackState::Idle)},
                       {"RangedWeaponType", static_cast<float>(RangedWeaponType::None)},
                       {"ShootSpeed", 1},
                       {"OnGround", 1}};
    GraphLayer& body = graph->AddLayer();
    const Ref<BlendSpace> gaits = FighterGaits("Stand");
    body.Blend("Move", gaits, {}, "Forward");
    body.Blend("Strafe", gaits, "StrafeDir", "Forward");
    body.Blend("Guard", FighterGaits("Guard"), {}, "Forward");
    AddClipState(body, "Fall");
    AddClipState(body, "PulledOut").InGroup("GetOut");

    body.GoFromAny("PulledOut").On("StartInCar").If("ForceGet");
    body.Go("PulledOut", "Move").AtEnd();
    for (const char* upright : {"Move", "Strafe"}) body.Go(upright, "Guard").If("DoMelee");
    body.Go("Move", "Fall").Unless("OnGround").Over(0.5f);
    body.Go("Fall", "Move").If("OnGround");
    body.Go("Move", "Strafe").If("Strafe");
    body.Go("Strafe", "Move").Unless("Strafe");
    AddBlows(body);
    // Leaving takes both the end of "DoMelee" and half of the guard's clip, so the fists don't
    // drop between two blows in quick order. A strafing fighter gets back to "Strafe" through
    // "Move".
    body.Go("Guard", "Move").Unless("DoMelee").AtEnd(0.5f).Over(0.25f);

    AddGunLayer(*graph);
    AddHitLayer(*graph);
    return graph;
}

Ref<AnimationGraph> DriverGraph(const std::string& seatClip) {
    using AnimationMessages::RaiseInState;
    const Ref<AnimationGraph> graph = AnimationGraph::Playing(Clip(seatClip));
    GraphLayer& body = graph->Layers.front();
    AddClipState(body, "PulledOut").With<RaiseInState>("EndForceOut", 1.0f);
    AddClipState(body, "StepOut").With<RaiseInState>("EndGetOut", 1.0f);
    body.Go(seatClip, "PulledOut").On("ForceOut");
    body.Go(seatClip, "StepOut").On("GetOut");
    return graph;
}

Ref<AnimationGraph> GetUpGraph() {
    const Ref<AnimationGraph> graph = AnimationGraph::Playing(Clip("Stand"));
    GraphLayer& body = graph->Layers.front();
    for (const char* way : {"GetUpFromBack", "GetUpFromChest"}) {
        AddClipState(body, way);
        // The name serves as clip, state and bool at once. There is no blending, since a mix of
        // the standing pose with the lying one would lift the body off the ground at the start.
        body.GoFromAny(way).If(way).Over(0);
        // A body that was knocked down again while it rose starts over.
        body.Go(way, way).If(way).AtEnd(0.6f).Over(0);
    }
    return graph;
}

float GetUpSeconds() {
    // Measured on one clip for both, so "GetUpFromChest" has to be kept just as long.
    return Clip("GetUpFromBack")->Length;
}

Ref<AnimationGraph> BossGraph() {
    // A renamed copy holds the place of the real action, so replacing "DummyAction" leaves the
    // shared "Smash" alone.
    const Ref<AnimationClip> placeholder = BossAction("Smash", 0);
    placeholder->SetAssetName("DummyAction");

    const auto graph = MakeAsset<AnimationGraph>("Boss");
    GraphLayer& body = graph->AddLayer();
    body.Blend("Locomotion", BlendSpace::ByVelocity({Clip("Guard"), Clip("Walk"), Clip("Run")}), {}, "Velocity");
    body.State("Action", placeholder);
    AddClipState(body, "Die");
    body.GoFromAny("Die").If("Die");
    body.Go("Locomotion", "Action").On("DoAction");
    body.Go("Action", "Locomotion").AtEnd();
    body.Go("Die", "Locomotion").Unless("Die").AtEnd();
    return graph;
}

Ref<AnimationClip> BossAction(const std::string& clipName, float moment) {
    constexpr float EndShare = 0.9f;
    const Ref<AnimationClip> clip = CopyAsset(Clip(clipName));
    // Sets the events anew, so those of the shared clip aren't kept. A clip of 2 s with a `moment`
    // of 0.8 calls at 0, 0.8 and 1.8 s; `moment` has to stay below 90 percent of the length to
    // keep that order.
    clip->Events = {{0, "StartAction"}, {moment, "Action"}, {clip->Length * EndShare, "EndAction"}};
    return clip;
}

Ref<AnimationGraph> PreviewGraph() {
    // By the number of the preview pose.
    constexpr const char* Poses[] = {"Stand",      "CarryRifle",    "CarryPistol", "Guard",     "CarryRifle",
                                     "CarryHeavy", "CarryLauncher", "Phone",       "Flex",      "Guard",
                                     "LookAround", "Stab",          "Swing",       "Flex",      "Chop",
                                     "Soar",       "AimUpPistol",   "LandHeavy",   "VaultHigh", "SuperKick"};
    // Those that carry a gun lead the left hand onto it as they begin, and the others let it go.
    constexpr bool HoldsGun[std::size(Poses)] = {false, true, true, false, true, true, true};
    const auto graph = MakeAsset<AnimationGraph>("Preview");
    GraphLayer& body = graph->AddLayer();
    for (int number = 0; number < std::ssize(Poses); ++number) {
        const std::string name = "Pose" + std::to_string(number);
        const Ref<AnimationClip> clip = CopyAsset(Clip(Poses[number]));
        clip->SetAssetName("Preview" + name);
        // `HoldsGun` lists seven values and the rest are false, so number 16, "AimUpPistol", lets
        // the hand go as well.
        clip->Events = {{0, HoldsGun[number] ? "TurnThisShitOn" : "TurnThisShitOff"}};
        const std::string state = body.State(name, clip).Name;
        body.GoFromAny(state).IfEqual("AnimationType", number).Over(0.25f);
    }
    return graph;
}

Ref<AnimationGraph> HeroGraph() {
    const auto graph = MakeAsset<AnimationGraph>("Hero");
    graph->Defaults = {{"ShootSpeed", 1}};
    GraphLayer& body = graph->AddLayer();
    body.State("Free");
    AddClipState(body, "SuperKick");
    body.Go("Free", "SuperKick").On("DoAbility").Over(0.08f);
    body.Go("SuperKick", "Free").AtEnd(0.9f);

    // One pass of a shot's kick for each shot. The pass ends where its behaviour would fire a second time, so a hero
    // who keeps his gun raised after letting go of the trigger fires no more.
    GraphLayer& arms = graph->AddLayer(UpperBodyMask());
    arms.State("Steady");
    std::vector<std::string> shoots;
    for (const Hold hold : AllHolds) {
        shoots.push_back(AddClipState(arms, "Shoot" + HoldName(hold))
                             .SpeedFrom("ShootSpeed")
                             .With<Game::Character::ShootingAssistant>()
                             .Name);
    }
    // A shot begins a pass also while the pass before it is ending: a quick gun fires again in the very frame that
    // its last pass would end, and his next pull of the trigger clears the shot before the steady pose could see it.
    for (std::size_t i = 0; i < AllHolds.size(); ++i) {
        const float held = HeroHoldWeight(AllHolds[i]);
        const std::string& shoot = shoots[i];
        IfWithin(arms.Go("Steady", shoot), "WeightWeapon", held, held).On("Shoot").Over(0.03f);
        // This includes a state's way to itself, which restarts the kick of the same gun.
        for (const std::string& kicking : shoots)
            IfWithin(arms.Go(kicking, shoot), "WeightWeapon", held, held).On("Shoot").Over(0.03f);
    }
    for (const std::string& shoot : shoots) {
        arms.Go(shoot, "Steady").AtEnd(HeroShotEnd).Over(0.1f);
        // The game has to hold "Aiming" during a shot, or the kick fades out at once.
        arms.Go(shoot, "Steady").Unless("Aiming").Over(0.15f);
        arms.Go(shoot, "Steady").If("Reloading").Over(0.1f);
    }
    return graph;
}

float HeroHoldWeight(Hold hold) {
    // The enum starts at 0, which here means no gun, hence the 1: `Pistol` gives 1 and `Launcher`
    // 4. Reordering `Hold` changes these weights.
    return static_cast<float>(hold) + 1;
}

Ref<AnimationGraph> HeroDoubleGraph() {
    const auto graph = MakeAsset<AnimationGraph>("HeroDouble");
    GraphLayer& body = graph->AddLayer();
    body.State("Stand", ForTheDouble("Stand", 0));
    for (const StandUp& way : HeroStandUps) {
        // Never entered: it comes first so that a search for the clip by name finds the one to sample.
        body.State(std::string(way.ClipName) + "Start", ForTheDouble(way.ClipName, 180));
        // The turned copy is for sampling the start pose; this one is played once the root itself
        // has been turned.
        body.State(way.ClipName, ForTheDouble(way.ClipName, 0));
        body.Go(way.ClipName, "Stand").AtEnd();
    }
    return graph;
}

}  // namespace Content::People
