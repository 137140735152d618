// Sitting in and on vehicles, and getting there and back. A seated figure has its hips on the origin, so the root
// rises from the ground to the seat as the hips sink to it.

#include "content/people/Clips.h"
#include "content/people/clips/ClipShelf.h"

namespace Content::People {

using namespace Engine;
using enum Side;

namespace {

constexpr float SeatHeight = 0.55f;  // Metres above the road, in an ordinary car.
// How far the root travels sideways between standing at the door and sitting, used by both the way
// in and the way out.
constexpr float DoorToSeat = 1.1f;   // Metres.
constexpr float CrankRadius = 0.16f;

// The hips go to the origin, so whoever plays this pose needs the root at seat height. The clips
// that get in and out move the root to match.
Figure Seated() {
    return Figure().Hips({}, {-18, 0, 0}).Torso({10, 0, 0}).Head({6, 0, 0}).Feet(Seats::CarFoot, {-30, 5, 0});
}

Figure Driving() {
    return Seated().Hands(Seats::WheelHand);
}

// Crouch goes from 0 to 1 and steer from -1, left, to 1, right. As the crouch pitches hips and
// torso forward by up to 10 and 20 degrees more, the head pitches back by up to 26 more, which
// keeps the rider looking ahead.
Figure Riding(float crouch = 0, float steer = 0) {
    return Figure()
        .Hips({}, {16 + 10 * crouch, 0, -4 * steer})
        .Torso({16 + 20 * crouch, 8 * steer, -9 * steer})
        .Head({-26 - 26 * crouch, 14 * steer, 8 * steer})
        .Hands(Seats::HandlebarHand, 0.9f)
        .Feet(Seats::FootPeg, {12, 8, 0}, 0.35f);
}

// Moves one foot and leaves the rest of the rider as given, so calls can be nested to put both
// feet down. The rider's origin is on the saddle, so taking off the saddle's height brings the
// foot to just above the road.
Figure FootDown(const Figure& rider, Side side, float forward = 0.08f) {
    return rider.Foot(side, {0.34f * Outward(side), Figure::AnkleHeight + 0.04f - Seats::SaddleHeight, forward},
                      {15, 0, 0});
}

Figure Pedalling(float phase) {
    Figure figure = Riding(0, 0.15f * Sine(phase));
    for (const Side side : BothSides) {
        // A quarter turn either way puts the pedals half a turn apart. At phase 0 one is 0.16
        // ahead of the crank and the other 0.16 behind; a quarter of a cycle later one is at the
        // bottom and the other at the top.
        const float turn = phase + 0.25f * Outward(side);
        const Vec3 pedal{0.14f * Outward(side), CrankRadius * Cosine(turn), CrankRadius * Sine(turn)};
        figure = figure.Foot(side, Seats::Crank + pedal, {12, 0, 0});
    }
    return figure;
}

/// Halfway through the left door, stooping, with one foot inside.
Figure InTheDoorway() {
    // Both ways through the door use this pose, and so do the jump and the pull, so a change here
    // shows in all of them. The hips are partway between standing and the seat's origin, to suit a
    // root that is itself partway.
    return Figure()
        .Hips({0, 0.42f, 0}, {12, 0, 0})
        .Torso({42, 0, -8})
        .Head({-15, 0, 0})
        .Hand(Right, {0.3f, 0.55f, 0.5f})
        .Hand(Left, {-0.36f, 0.7f, 0.42f})
        .Foot(Right, {0.3f, 0.08f, 0.42f})
        .Foot(Left, {-0.36f, -0.22f, 0.12f}, {0, -25, 0}, 0.4f);
}

/// One leg over the saddle, from the left.
Figure OverTheSaddle() {
    // Mounting and dismounting both pass through this pose, with the root at half the saddle's
    // height.
    return Figure()
        .Hips({0, 0.5f, -0.05f}, {38, 0, 18})
        .Torso({22, 0, -10})
        .Head({-40, 0, 0})
        .Hands({0.3f, 0.62f, 0.58f}, 0.9f)
        .Foot(Left, {-0.1f, -0.36f, 0.03f})
        .Foot(Right, {0.5f, 0.58f, -0.55f}, {50, 30, 0}, 0.8f);
}

void AddSeats(ClipShelf& shelf) {
    shelf.Add(HumanClip::Still("Drive", Driving()));
    shelf.Add(HumanClip::Still("Passenger", Seated().Hands({0.15f, 0.14f, 0.25f})));
    // A single key leaves nothing to move between, so the loop simply holds the slump.
    shelf.Add(HumanClip("DeadAtWheel", 1).Loop().Key(0, Seated().Torso({52, 0, 8}).Head({25, 25, 0}).Arms(25, 15)));

    shelf.Add(HumanClip::Still("Ride", Riding()));
    shelf.Add(HumanClip::Still("RideLeft", Riding(0.2f, -1)));
    shelf.Add(HumanClip::Still("RideRight", Riding(0.2f, 1)));
    shelf.Add(HumanClip::Still("RideFast", Riding(1)));
    shelf.Add(HumanClip::Still("RideStand", FootDown(Riding(), Left)));
    shelf.Add(HumanClip::Cycle("RideReverse", 1, [](float phase) {
        // The feet paddle in opposite directions: at a quarter of the cycle the left is 0.2 ahead
        // and the right 0.2 behind. The head comes last, replacing the one Riding set, to look
        // back over the left shoulder.
        return FootDown(FootDown(Riding(), Left, 0.2f * Sine(phase)), Right, -0.2f * Sine(phase)).Head({-20, -55, 0});
    }));
    // Setting off and stopping are the same two keys in opposite order, and they meet the poses of
    // RideStand and Ride exactly.
    shelf.Add(HumanClip("RideOff", 0.35f).Key(0, FootDown(Riding(), Left)).Key(0.35f, Riding()));
    shelf.Add(HumanClip("RideStop", 0.35f).Key(0, Riding()).Key(0.35f, FootDown(Riding(), Left)));
    shelf.Add(HumanClip::Cycle("Pedal", 1, Pedalling));
}

// These start beside the left door, facing the car.
void AddWaysIn(ClipShelf& shelf) {
    const Figure reaching = Figure().Torso({16, 12, 0}).Hand(Left, {-0.12f, 1, 0.52f}).Step(Left, -0.13f, 0.16f);
    shelf.Add(HumanClip("OpenDoor", 0.6f)
                  .Key(0, Figure())
                  .Key(0.25f, reaching)
                  .Key(0.6f, Figure().Torso({4, -14, 0}).Hand(Left, {-0.45f, 1.05f, 0.2f})));

    // Grabbing and heaving both build on this stance, so the feet stay planted while the body
    // swings from one to the other.
    const Figure braced = Figure().Step(Left, -0.16f, 0.28f).Step(Right, 0.2f, -0.22f, 25);
    const Figure grabbing =
        braced.Hips({0, 0.86f, 0.15f}, {15, 0, 0}).Torso({32, 0, 0}).Head({-35, 0, 0}).Hands({0.12f, 1.05f, 0.9f});
    const Figure heaving = braced.Hips({0.03f, 0.88f, -0.12f}, {0, 30, 0})
                               .Torso({4, 45, 0})
                               .Head({0, 60, 0})
                               .Hand(Right, {0.5f, 1.12f, -0.28f})
                               .Hand(Left, {0.42f, 1.18f, 0.02f});
    shelf.Add(HumanClip("PullDriver", 1.1f)
                  .Key(0, Figure())
                  .Key(0.3f, grabbing)
                  .Key(0.42f, grabbing)
                  .Key(0.75f, heaving)
                  .Key(1.1f, Figure())
                  .Call(0.42f, "CallEvent", "Force"));

    // The root covers the distance while the pose changes: at 0.38 seconds it is 0.33 up and 0.605
    // in, at 0.75 it is 0.55 up and 1.1 in, turned a quarter to the left to face the way the car
    // does. The root's keys share the poses' times, so the hips sink as the seat is reached.
    const HumanClip getIn = HumanClip("GetInLeft", 0.85f)
                                .Key(0, Figure())
                                .Key(0.38f, InTheDoorway())
                                .Key(0.75f, Driving())
                                .Root(0.38f, {0, SeatHeight * 0.6f, DoorToSeat * 0.55f}, -65)
                                .Root(0.75f, {0, SeatHeight, DoorToSeat}, -90);
    shelf.Add(getIn);
    // The right-hand clip and StepIn are derived from the same keys, so retiming the left one
    // retimes them as well.
    shelf.Add(getIn.Mirrored("GetInRight"));
    shelf.Add(getIn.Mirrored({}).InPlace("StepIn"));

    // From the seat beside the driver's, he leans across and shoves the driver out of the far door.
    const Figure leaning = Seated().Torso({12, -10, -28}).Head({0, -40, 0});
    // The left hand reaches from -0.55 to -0.85 between 0.3 and 0.45 seconds, and the event comes
    // just before full stretch. The clip ends in the driving pose, ready for him to take the
    // wheel.
    shelf.Add(HumanClip("ShoveDriver", 1.1f)
                  .Key(0, Seated())
                  .Key(0.3f, leaning.Hand(Left, {-0.55f, 0.35f, 0.2f}).Hand(Right, {-0.3f, 0.4f, 0.3f}))
                  .Key(0.45f, leaning.Hand(Left, {-0.85f, 0.35f, 0.2f}).Hand(Right, {-0.7f, 0.4f, 0.3f}))
                  .Key(1.1f, Driving())
                  .Call(0.42f, "CallEvent", "Force"));

    shelf.Add(HumanClip("Shuffle", 0.6f)
                  .Key(0, Driving())
                  .Key(0.28f, Seated().Hips({0, 0.07f, 0}).Torso({24, 0, 10}).Hands({0.34f, 0.02f, 0.08f}))
                  .Key(0.6f, Driving()));

    // The root rises by half the saddle's height, then the whole of it. The last pose is that of
    // RideStand, so the standing clip can follow without a jump.
    shelf.Add(HumanClip("Mount", 0.8f)
                  .Key(0, Figure())
                  .Key(0.38f, OverTheSaddle())
                  .Key(0.72f, FootDown(Riding(), Left))
                  .Root(0.38f, {0, Seats::SaddleHeight / 2, 0})
                  .Root(0.72f, {0, Seats::SaddleHeight, 0}));
}

// These start on the driver's seat and end on the ground to its left.
void AddWaysOut(ClipShelf& shelf) {
    // Root positions count from the seat, so going down to the road is negative. The empty key at
    // 0.15 holds the root still while the hand goes to the door; without it he would slide out
    // from the start. It ends 1.1 to the left and 0.55 down.
    const HumanClip getOut = HumanClip("GetOut", 0.9f)
                                 .Key(0, Driving())
                                 .Key(0.15f, Driving().Hand(Left, {-0.55f, 0.2f, 0.25f}))
                                 .Key(0.45f, InTheDoorway())
                                 .Key(0.85f, Figure())
                                 .Root(0.15f, {})
                                 .Root(0.45f, {-DoorToSeat * 0.45f, -SeatHeight * 0.6f, 0}, -35)
                                 .Root(0.8f, {-DoorToSeat, -SeatHeight, 0}, -60);
    shelf.Add(getOut);
    shelf.Add(getOut.InPlace("StepOut"));

    const Figure curled = Figure()
                              .Hips({0, 0.4f, 0})
                              .Torso({55, 0, 0})
                              .Head({25, 0, 0})
                              .Arms(50, 110)
                              .Feet({0.12f, 0.1f, 0.2f}, {30, 0, 0});
    // The roll is written as a rising count, 40, 170, 350 and 360, one full turn in one direction,
    // and 360 stands him upright again. The root is down at road level by 0.45 seconds, before the
    // curled poses, whose heights are measured from the ground.
    shelf.Add(HumanClip("JumpOut", 1.05f)
                  .Key(0, Driving())
                  .Key(0.25f, InTheDoorway().Tumble({0, 0, 40}))
                  .Key(0.5f, curled.Hips({0, 0.58f, 0}).Feet({0.12f, 0.3f, 0.2f}).Tumble({0, 0, 170}))
                  .Key(0.78f, curled.Tumble({0, 0, 350}))
                  .Key(1.05f, Figure().Tumble({0, 0, 360}))
                  .Root(0.45f, {-1.4f, -SeatHeight, 0})
                  .Root(0.85f, {-2.2f, -SeatHeight, 0})
                  .ResetSkeletonRoot());

    // The mount's poses in reverse, except that the root also moves 0.8 to the left, to set him
    // down clear of the bike.
    shelf.Add(HumanClip("Dismount", 0.8f)
                  .Key(0, FootDown(Riding(), Left))
                  .Key(0.36f, OverTheSaddle())
                  .Key(0.78f, Figure())
                  .Root(0.36f, {-0.25f, -Seats::SaddleHeight / 2, 0})
                  .Root(0.72f, {-0.8f, -Seats::SaddleHeight, 0})
                  .ResetSkeletonRoot());

    const Figure sprawled = Figure()
                                .Hips({0, 0.4f, 0}, {68, 0, 12})
                                .Head({-35, 0, 0})
                                .Hands({0.3f, 0.02f, 0.5f})
                                .Feet({0.18f, 0.06f, -0.5f}, {75, 0, 0});
    // Between 0.55 and 0.95 only the head changes, so he lies still for a moment before getting
    // up.
    shelf.Add(HumanClip("PulledOut", 1.7f)
                  .Key(0, Driving())
                  .Key(0.25f, InTheDoorway().Arms(110, 40, 35).Tumble({0, 0, 45}))
                  .Key(0.55f, sprawled)
                  .Key(0.95f, sprawled.Head({-10, 25, 0}))
                  .Key(1.3f, Figure().Hips({0, 0.55f, -0.1f}, {25, 0, 0}).Torso({30, 0, 0}).Arms(35, 40, 20))
                  .Key(1.7f, Figure()));
}

}  // namespace

void AddVehicleClips(ClipShelf& shelf) {
    AddSeats(shelf);
    AddWaysIn(shelf);
    AddWaysOut(shelf);
}

}  // namespace Content::People
