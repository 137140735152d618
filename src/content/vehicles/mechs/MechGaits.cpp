/*
 * Builds a mech's animation graph from the few numbers of a MechGait. MechGraph joins a parked
 * pose, a blend of walking clips and three turns on the spot; Stepping and Resting write the
 * clips, keyed to bones by leg name. Travel gives the moving clips the root motion that MechStride
 * turns into speed.
 */
#include "content/vehicles/mechs/MechGaits.h"

#include "engine/animation/BlendSpace.h"
#include "engine/animation/ClipBuilder.h"

namespace Content::Vehicles {

using namespace Engine;

namespace {

constexpr float TurnRate = 70;   // Degrees a second.
constexpr float Bob = 0.1f;      // Metres.
constexpr float RisingTime = 1;  // Seconds.
constexpr float BackwardPace = 0.5f;

/// `stride` runs from -1, backwards, to 1.
ClipBuilder Stepping(const MechGait& gait, float stride) {
    ClipBuilder clip("Step", gait.Cycle);
    clip.Loop();
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float time = gait.Cycle * static_cast<float>(quarter) / 4;
        clip.Place(time, "Pelvis", Vec3::Up * (gait.Height - (quarter % 2 == 0 ? Bob : 0)));
        for (const MechGait::Leg& leg : gait.Legs) {
            constexpr std::array Reach{-1.0f, 0.0f, 1.0f, 0.0f};
            // A leg that leads is back, lifted, forward and then passing on the ground over the
            // four quarters. The others do the same half a cycle later, with the foot in the air
            // at quarter 3 instead of 1. A stride of 0 stops the swing but not the lift, so the
            // mech steps on the spot.
            const int phase = (quarter + (leg.Leads ? 0 : 2)) % 4;
            clip.Rotate(time, leg.Name, leg.Swing * (stride * Reach.at(phase)));
            clip.Rotate(time, leg.Name + "Shin", phase == 1 ? leg.Lift : Vec3::Zero);
        }
    }
    return clip;
}

Ref<AnimationClip> Resting(const MechGait& gait, bool parked) {
    ClipBuilder clip(parked ? "Parked" : "Stand", gait.Cycle);
    clip.Loop().Place(0, "Pelvis", Vec3::Up * (parked ? gait.ParkedHeight : gait.Height));
    for (const MechGait::Leg& leg : gait.Legs) {
        const Vec3 hip = parked ? leg.Folded : Vec3::Zero;
        // Folded 25 at the hip gives -50 at the knee, so the shin leans as far one way as the
        // thigh does the other.
        clip.Rotate(0, leg.Name, hip).Rotate(0, leg.Name + "Shin", hip * -2);
    }
    return clip.Build();
}

/// A clip for each corner and side of the stick.
Ref<BlendSpace> Walking(const MechGait& gait) {
    std::vector<BlendSpace::Point> points{{Resting(gait, false), {}}};
    for (const float ahead : {-1.0f, 0.0f, 1.0f}) {
        for (const float turn : {-1.0f, 0.0f, 1.0f}) {
            if (ahead == 0 && turn == 0) continue;
            // Swing and speed shrink together, so that the feet still match the ground: a Speed of
            // 6 becomes -3.
            const float stride = ahead < 0 ? -BackwardPace : ahead;
            points.push_back(
                {Stepping(gait, stride).Travel(Vec3::Forward * (gait.Speed * stride), turn * TurnRate).Build(),
                 {turn, ahead}});
        }
    }
    return BlendSpace::Of(points);
}

}  // namespace

Ref<AnimationGraph> MechGraph(const MechGait& gait) {
    const auto graph = MakeAsset<AnimationGraph>("Mech");
    GraphLayer& body = graph->AddLayer();
    body.State("Parked", Resting(gait, true));
    body.Blend("Walk", Walking(gait), "Turn", "Forward");
    body.GoFromAny("Parked").On("Down").Over(RisingTime);
    body.Go("Parked", "Walk").On("Up").Over(RisingTime);
    for (const auto& [name, degrees] : {std::pair{"Right90", 90.0f}, {"Left90", -90.0f}, {"Turn180", 180.0f}}) {
        // One cycle has to cover the whole turn: 180 degrees at a Cycle of 0.9 is 200 a second.
        body.State(name, Stepping(gait, 0).Travel({}, degrees / gait.Cycle).Build());
        body.Go("Walk", name).On(name);
        body.Go(name, "Walk").AtEnd();
    }
    return graph;
}

}  // namespace Content::Vehicles
