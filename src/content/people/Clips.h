#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Content::People {

/// A clip for the shared skeleton; an unknown name throws. Those marked * loop.
///
/// - On foot, with root motion: Stand*, Walk* (1.5 m/s), Run* (4.5), Sprint* (8), WalkBack*, RunBack*, StrafeLeft*,
///   StrafeRight*, Crouch*, CrouchWalk*, CrouchBack*, CrouchLeft*, CrouchRight*, Tread*, Swim*.
/// - In the air: Jump, BigJump, Airborne*, Soar*, Fall*, Land, LandRunning, LandHeavy, LandRoll, VaultLow, VaultHigh.
/// - Fighting: Guard*, PunchLeft, PunchRight, KickLeft, KickRight, KickLowLeft, KickLowRight, SuperKick, Stab, Swing,
///   SwingBack, Chop, Smash, Throw, Hit, Die, GetUpFromBack, GetUpFromChest.
/// - Guns, for the upper body: Carry, Aim, AimUp, AimDown and Shoot, each followed by a `Hold`'s name (AimUpRifle);
///   Reload.
/// - Vehicles: Drive*, Passenger*, DeadAtWheel*, Ride*, RideLeft*, RideRight*, RideFast*, RideStand*, RideReverse*,
///   RideOff, RideStop, Pedal*, OpenDoor, PullDriver, GetInLeft, GetInRight, Shuffle, GetOut, JumpOut, Mount, Dismount,
///   and without root motion StepIn, StepOut, PulledOut, and ShoveDriver, from the seat beside the driver's. **Whoever
///   sits in a vehicle has the hips on the origin**, so a seat point is where the hips go; see `Seats`.
/// - Pastimes: LookAround*, Talk*, Wave, Cheer*, Flex, PhoneOut, Phone*, PhoneAway, Dance*, DanceGroove*, DancePole*,
///   Sit*, SitTalk*, SitDrink*. On a chair the hips stay at standing height with the feet 0.5 m below them, ready to
///   be moved onto the seat by the hips.
Engine::Ref<Engine::AnimationClip> Clip(const std::string& name);
const std::vector<Engine::Ref<Engine::AnimationClip>>& AllClips();

/// Where the clips put the right hand and foot, seen from the seat point. The left ones mirror them.
namespace Seats {

inline constexpr Engine::Vec3 WheelHand{0.16f, 0.33f, 0.36f};
inline constexpr Engine::Vec3 CarFoot{0.14f, -0.18f, 0.72f};
inline constexpr float CarHeadroom = 0.84f;  ///< Metres from the seat point to the top of the head.
inline constexpr Engine::Vec3 HandlebarHand{0.3f, 0.2f, 0.56f};
inline constexpr Engine::Vec3 FootPeg{0.24f, -0.52f, 0.05f};
inline constexpr float SaddleHeight = 0.88f;  ///< Metres from the ground to the hips of a rider.
inline constexpr Engine::Vec3 Crank{0, -0.62f, 0.2f};

}  // namespace Seats

/// The ways of holding a gun.
enum class Hold {
    Pistol,
    Rifle,
    Heavy,     ///< At the hip.
    Launcher,  ///< On the shoulder.
};

inline constexpr std::array AllHolds{Hold::Pistol, Hold::Rifle, Hold::Heavy, Hold::Launcher};

std::string HoldName(Hold hold);
/// The pose of the left hand's bone in the gun's space: where a gun's left-hand target belongs.
Engine::Pose LeftHandGrip(Hold hold);
/// Where the left elbow is while the gun is carried, in the gun's space: the bend for an arm that is led to the gun.
Engine::Vec3 LeftElbowOn(Hold hold);

}  // namespace Content::People
