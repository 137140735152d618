/*
 * Assembles the hero's motion: the clips for walking, fighting, riding and driving, and the
 * components that play them on his model. Two data sets, on foot and in a vehicle, are each built
 * once and shared. Their tagged rows match a request, such as "Strike" with the tags "Kick" and
 * "Left", to a clip, while event definitions say separately how the body is warped to the contact.
 * Both sides meet by event name, so a name changed in one place must change in the other.
 */
#include "content/people/HeroMotion.h"

#include "content/people/Graphs.h"
#include "content/people/Skeleton.h"
#include "packages/ik/AimSolver.h"
#include "packages/ik/FullBodySolver.h"
#include "packages/ik/LimbSolver.h"
#include "packages/motion/BlendSpaceLayers.h"
#include "packages/motion/EventLayers.h"
#include "packages/motion/LocomotionAids.h"
#include "packages/motion/RootMotionApplicator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Content::People {

using namespace Engine;
using namespace Motion;

namespace {

// By `HeroEvent`.
constexpr std::array EventNames{"Strike", "Stab",        "Swing",  "Chop",    "OpenVehicle", "PullDriver",
                                "GetIn",  "ShuffleSeat", "GetOut", "JumpOut", "StartRide",   "StopRide"};

constexpr std::array TwoWheelers{"Motorbike", "MotoSport", "Bicycle"};

// `EventNames` has to keep the order of `HeroEvent`; an event past its end throws
// `std::out_of_range`.
std::string NameOf(HeroEvent event) {
    return EventNames.at(static_cast<std::size_t>(event));
}

Ref<BlendSpace> Gaits(std::initializer_list<const char*> names) {
    std::vector<Ref<AnimationClip>> clips;
    for (const char* name : names) clips.push_back(Clip(name));
    return BlendSpace::ByVelocity(clips);
}

/// A blow that lands `moment` seconds in, on a target `reach` metres ahead.
EventClip Blow(HeroEvent event, TagList tags, const char* clipName, float moment, float reach, UserTags striking) {
    // The game looks at the tags ten times a second, so they are held for well over that.
    constexpr float Before = 0.11f;
    // Phases are shares of the clip, while `Spans` are in seconds. A blow at 0.21 s ends its
    // wind-up at 0.10 s and strikes from 0.10 to 0.37 s, long enough for two looks of the game.
    // `moment` must be more than 0.11 s, or the wind-up would end before the clip starts.
    constexpr float After = 0.16f;
    const Ref<AnimationClip> clip = Clip(clipName);
    return {.EventName = NameOf(event),
            .Tags = std::move(tags),
            .Clip = clip,
            .WindUpEnd = (moment - Before) / clip->Length,
            .ActionEnd = moment / clip->Length,
            .FollowThroughEnd = 0.85f,
            .ContactOffset = {0, 0, reach},
            .Steerable = true,
            .Spans = {{striking, moment - Before, moment + After}}};
}

// There is no wind-up, since the ground is already reached. `heldShare` is how much of the clip
// binds him: at 0.92 the action ends at 0.46 and the follow-through at 0.92.
EventClip Landing(const char* event, TagList tags, const char* clipName, float heldShare) {
    return {.EventName = event,
            .Tags = std::move(tags),
            .Clip = Clip(clipName),
            .WindUpEnd = 0,
            .ActionEnd = heldShare / 2,
            .FollowThroughEnd = heldShare,
            .Steerable = true};
}

// `contactShare` is where in the clip the body or hand meets the contact point: early for a door,
// late for a seat. It must stay below the 0.95 at which the follow-through ends.
EventClip VehicleMove(HeroEvent event, TagList tags, Ref<AnimationClip> clip, float contactShare = 0.89f) {
    return {.EventName = NameOf(event),
            .Tags = std::move(tags),
            .Clip = clip,
            .ActionEnd = contactShare,
            .FollowThroughEnd = 0.95f};
}

/// Played on the seat where he sits, whatever point the game gives as the contact.
EventClip FromTheSeat(EventClip move) {
    move.MovesToContact = false;
    return move;
}

// Works on a copy, since "GetInLeft" is also used for cars without this event. The call comes at
// 95 percent of the clip, after the contact at 89 percent.
Ref<AnimationClip> WithSeatTween(const std::string& clipName) {
    const Ref<AnimationClip> clip = CopyAsset(Clip(clipName));
    clip->Events.push_back({clip->Length * 0.95f, "StartTweak"});
    return clip;
}

Ref<MotionData> MakeOnFootData() {
    using enum HeroEvent;
    const auto data = MakeAsset<MotionData>("OnFoot");
    const Ref<BlendSpace> guarded = Gaits({"Guard", "Walk", "Run", "Sprint"});
    // Rows with more tags stand before those they narrow, and the row without tags comes last for
    // whatever is left.
    data->Stances = {
        {{"Swimming"}, Gaits({"Tread", "Swim"})},
        {{"Jump", "BigJump"}, Gaits({"Soar"})},
        {{"Jump"}, Gaits({"Airborne"})},
        {{"Crouch"}, Gaits({"Crouch", "CrouchWalk", "CrouchBack", "CrouchLeft", "CrouchRight"})},
        {{"Strafe"}, Gaits({"Stand", "Walk", "Run", "WalkBack", "RunBack", "StrafeLeft", "StrafeRight"})},
        {{"Combat1"}, guarded},
        {{"Combat2"}, guarded},
        {{}, Gaits({"Stand", "Walk", "Run", "Sprint"})},
    };
    // The same order holds here: a left low kick would also fit the rows with "KickLow" or "Left"
    // alone, so its row stands before both.
    data->Events = {
        {.EventName = "Jump", .Tags = {"BigJump"}, .Clip = Clip("BigJump")},
        {.EventName = "Jump", .Clip = Clip("Jump")},
        Landing("Land", {}, "Land", 0.25f),
        Landing("LandHeavy", {}, "LandHeavy", 0.65f),
        Landing("LandForward", {"Sprint"}, "LandRoll", 0.92f),
        Landing("LandForward", {}, "LandRunning", 0.6f),
        {.EventName = "VaultLow", .Clip = Clip("VaultLow"), .ActionEnd = 0.6f},
        {.EventName = "VaultHigh", .Clip = Clip("VaultHigh"), .ActionEnd = 0.7f},

        Blow(Strike, {"KickLow", "Left"}, "KickLowLeft", 0.21f, 0.75f, UserTags::LeftFoot),
        Blow(Strike, {"KickLow"}, "KickLowRight", 0.21f, 0.75f, UserTags::RightFoot),
        Blow(Strike, {"Kick", "Left"}, "KickLeft", 0.25f, 0.8f, UserTags::LeftFoot),
        Blow(Strike, {"Kick"}, "KickRight", 0.25f, 0.8f, UserTags::RightFoot),
        Blow(Strike, {"Left"}, "PunchLeft", 0.2f, 0.7f, UserTags::LeftHand),
        Blow(Strike, {}, "PunchRight", 0.2f, 0.7f, UserTags::RightHand),
        Blow(Stab, {}, "Stab", 0.24f, 0.95f, UserTags::Weapon),
        Blow(Swing, {"Left"}, "SwingBack", 0.3f, 1.1f, UserTags::Weapon),
        Blow(Swing, {}, "Swing", 0.3f, 1.1f, UserTags::Weapon),
        Blow(Chop, {}, "Chop", 0.4f, 1.1f, UserTags::Weapon),

        {.EventName = "StartPhone", .Clip = Clip("PhoneOut")},
        {.EventName = "EndPhone", .Clip = Clip("PhoneAway")},
    };
    // Both are spread along one axis. "Falling" goes over to the fall as its second number drops
    // from 0 to -1, half and half at -0.5; "MoveToVehicle" slows from a run at 0 to a walk at
    // -1.2.
    data->LoopBlends = {
        {"Falling", BlendSpace::Of({{Clip("Airborne"), {0, 0}}, {Clip("Fall"), {0, -1}}})},
        {"MoveToVehicle", BlendSpace::Of({{Clip("Walk"), {-1.2f, 0}}, {Clip("Run"), {0, 0}}})},
    };
    return data;
}

Ref<MotionData> MakeInVehicleData() {
    using enum HeroEvent;
    const auto data = MakeAsset<MotionData>("InVehicle");
    // This assignment replaces the list, so it has to come before the rows that are appended
    // below.
    data->Events = {VehicleMove(GetIn, {"Bicycle"}, WithSeatTween("Mount")),
                    VehicleMove(GetIn, {"Copter"}, WithSeatTween("GetInLeft")),
                    VehicleMove(GetIn, {"Aircraft"}, WithSeatTween("GetInLeft"))};

    // The first number leans, the second is speed. The leans stand at the slow end, so at (0.5,
    // -1) he is half upright and half leaning right, and towards 1 they give way to "RideFast".
    const Ref<BlendSpace> riding = BlendSpace::Of({{Clip("Ride"), {0, -1}},
                                                   {Clip("RideFast"), {0, 1}},
                                                   {Clip("RideLeft"), {-1, -1}},
                                                   {Clip("RideRight"), {1, -1}}});
    for (const std::string kind : TwoWheelers) {
        // "Reverse" and "Moving" go before the bare kind, which is left for standing still.
        data->Stances.push_back({{kind, "Reverse"}, Gaits({"RideReverse"})});
        data->Stances.push_back({{kind, "Moving"}, Gaits({"Ride"})});
        data->Stances.push_back({{kind}, Gaits({"RideStand"})});
        data->LoopBlends.push_back({"Sit" + kind, riding});
        data->Events.push_back(VehicleMove(GetIn, {kind}, Clip("Mount")));
        data->Events.push_back(VehicleMove(GetOut, {kind}, Clip("Dismount")));
    }

    data->Stances.push_back({{}, Gaits({"Drive"})});
    data->Events.insert(data->Events.end(),
                        {
                            VehicleMove(OpenVehicle, {}, Clip("OpenDoor"), 0.4f),
                            FromTheSeat(VehicleMove(PullDriver, {"Right"}, Clip("ShoveDriver"), 0.38f)),
                            VehicleMove(PullDriver, {}, Clip("PullDriver"), 0.38f),
                            VehicleMove(GetIn, {"Right"}, Clip("GetInRight")),
                            VehicleMove(GetIn, {}, Clip("GetInLeft")),
                            VehicleMove(ShuffleSeat, {}, Clip("Shuffle")),
                            VehicleMove(GetOut, {}, Clip("GetOut")),
                            VehicleMove(JumpOut, {}, Clip("JumpOut"), 0.81f),
                            VehicleMove(StartRide, {}, Clip("RideOff")),
                            VehicleMove(StopRide, {}, Clip("RideStop")),
                        });
    return data;
}

Ref<EventDefinition> Unwarped(const std::string& name) {
    return EventDefinition::Named(name, WarpType::None, WarpType::None);
}

Ref<VaultDefinition> StepUp(const std::string& event, float minRise, float maxRise) {
    const auto vault = MakeAsset<VaultDefinition>(event);
    vault->Event = EventDefinition::Named(event);
    vault->MinRise = minRise;
    vault->MaxRise = maxRise;
    vault->MinDepth = 0.5f;
    return vault;
}

}  // namespace

Ref<MotionAnimator> AddHeroMotion(Ref<SceneObject> model) {
    AddHumanAnimator(model, HeroGraph());
    model->AddComponent<TrajectoryGenerator>();
    model->AddComponent<RootMotionApplicator>();
    model->AddComponent<TurnInPlace>();
    model->AddComponent<AnimationDecoupler>();
    const auto motion = model->AddComponent<MotionAnimator>([](MotionAnimator& added) {
        added.DataSets = {OnFootData(), InVehicleData()};
    });
    model->AddComponent<BlendSpaceLayers>();
    model->AddComponent<EventLayers>();
    // The aim solver starts disabled, so it bends nothing until something enables it.
    model->AddComponent<Ik::AimSolver>()->SetEnabled(false);
    model->AddComponent<Ik::LimbSolver>();
    model->AddComponent<Ik::FullBodySolver>();
    return motion;
}

Ref<MotionData> OnFootData() {
    // Made on the first call and shared from then on, so a change to the data reaches each hero
    // who uses it.
    static const Ref<MotionData> data = MakeOnFootData();
    return data;
}

Ref<MotionData> InVehicleData() {
    static const Ref<MotionData> data = MakeInVehicleData();
    return data;
}

Ref<LocomotionConfig> HeroLocomotion() {
    const auto config = MakeAsset<LocomotionConfig>("HeroLocomotion");
    // Walk, run and sprint are set a little faster than their clips, which move at 1.5, 4.5 and 8
    // m/s.
    config->WalkSettings = {.Speed = 1.6f, .MoveBias = 8, .DirectionBias = 9};
    config->RunSettings = {.Speed = 5, .MoveBias = 9, .DirectionBias = 12};
    config->SprintSettings = {.Speed = 9, .MoveBias = 7, .DirectionBias = 8};
    config->CrouchSettings = {.Speed = 1.8f};
    config->CrouchStrafeSettings = {.Speed = 1.4f};
    config->StrafeSettings = {.Speed = 2.8f, .MoveBias = 14, .DirectionBias = 15};
    config->SprintRampRate = 8;
    // Speeds here are positive upwards, so a landing counts as heavy from 11 m/s downwards. With a
    // gravity of 9.81 that is a drop of about 6.2 m.
    config->Jump = {.JumpHeight = 1.6f,
                    .BigJumpHeight = 5,
                    .JumpEvent = Unwarped("Jump"),
                    .LandingEvent = Unwarped("Land"),
                    .HeavyLandingEvent = Unwarped("LandHeavy"),
                    .HeavyLandingForwardClearEvent = Unwarped("LandForward"),
                    .HeavyLandingSpeedThreshold = -11};
    return config;
}

std::vector<Ref<VaultDefinition>> HeroVaults() {
    // The ranges meet at 1.25 m: a ledge of 1 m is vaulted low, one of 2 m high, and one of 0.3 m
    // or 3 m by neither.
    return {StepUp("VaultLow", 0.45f, 1.25f), StepUp("VaultHigh", 1.25f, 2.4f)};
}

Ref<EventDefinition> HeroEventDefinition(HeroEvent event) {
    switch (event) {
        // The game gives an exit's contact no yaw.
        case HeroEvent::GetOut:
        case HeroEvent::JumpOut:
            // His place is still drawn to the contact, but he keeps his own yaw.
            return EventDefinition::Named(NameOf(event), WarpType::Linear, WarpType::None);
        case HeroEvent::StartRide:
        case HeroEvent::StopRide:
            return Unwarped(NameOf(event));
        default:
            return EventDefinition::Named(NameOf(event));
    }
}

Ref<BlendSpace> CarrySpace(Hold hold) {
    return BlendSpace::Of({{Clip("Carry" + HoldName(hold)), {}}});
}

Ref<BlendSpace> AimSpace(Hold hold) {
    // The game's 1 is 70 degrees, and the clips aim 60 degrees up and down.
    constexpr float Steepest = 60.0f / 70;
    const std::string name = HoldName(hold);
    // `Steepest` is about 0.857. An aim of 35 degrees arrives as 0.5, which is 0.583 of the way to
    // the "AimUp" clip, and 0.583 of 60 degrees is 35 again.
    return BlendSpace::Of(
        {{Clip("AimDown" + name), {0, -Steepest}}, {Clip("Aim" + name), {}}, {Clip("AimUp" + name), {0, Steepest}}});
}

Ref<BlendSpace> PhoneSpace() {
    return Gaits({"Phone"});
}

}  // namespace Content::People
