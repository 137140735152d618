#pragma once

#include <array>
#include <string>

#include "content/people/Clips.h"
#include "engine/animation/AnimationGraph.h"

/// Animation graphs for the shared skeleton. Each call makes a new graph, to which the game's state behaviours can
/// be added with `FindState`; make it once and share it.
namespace Content::People {

/// A pedestrian, passenger or dancer: bool "Walk" (1.5 m/s of root motion); triggers "Hit", "Dance" (round a pole on
/// the origin), and "GetIn" and "GetOut", which play in place while the body is warped to a seat and back.
Engine::Ref<Engine::AnimationGraph> CalmGraph();

/// The fighting brain's graph, with root motion. Put the melee assistant on each of `FighterMeleeStates`, the shooting
/// assistant on each of `FighterShootStates`, and the get-out reset on the group "GetOut" of the first layer.
Engine::Ref<Engine::AnimationGraph> FighterGraph();
inline constexpr std::array FighterMeleeStates{"PunchLeft", "PunchRight",  "Stab",         "Swing",    "SwingBack",
                                               "Chop",      "KickLowLeft", "KickLowRight", "KickLeft", "KickRight"};
inline constexpr std::array FighterShootStates{"ShootPistol", "ShootRifle", "ShootHeavy", "ShootLauncher"};

/// A seated driver, or with "Ride" a rider: the triggers "ForceOut" and "GetOut" play in place, and end with the
/// messages "EndForceOut" and "EndGetOut".
Engine::Ref<Engine::AnimationGraph> DriverGraph(const std::string& seatClip = "Drive");

/// A ragdoll that gets up: bools "GetUpFromBack" and "GetUpFromChest". Both clips last `GetUpSeconds()`.
Engine::Ref<Engine::AnimationGraph> GetUpGraph();
float GetUpSeconds();

/// A boss: float "Velocity" in the model's own metres per second, "DoAction", which plays what replaces the clip
/// "DummyAction" in the state "Action", and bool "Die".
Engine::Ref<Engine::AnimationGraph> BossGraph();
/// A copy of a clip that calls "StartAction" as it begins, "Action" at `moment` seconds and "EndAction" as it ends.
Engine::Ref<Engine::AnimationClip> BossAction(const std::string& clipName, float moment);

/// The shop's model: the int "AnimationType" picks the pose. It should run on unscaled time.
Engine::Ref<Engine::AnimationGraph> PreviewGraph();

/// Over the hero's motion: trigger "DoAbility" (the super kick, which lands after 0.32 s). Over his arms, each shot
/// ("Shoot") of a gun of the hold that "WeightWeapon" names plays one pass of that hold's kick at "ShootSpeed", and
/// "Reloading" or the end of "Aiming" cut it short. His guns play their reload on a layer of the motion of their own.
Engine::Ref<Engine::AnimationGraph> HeroGraph();
/// The "WeightWeapon" of a gun held so; 0 is no gun.
float HeroHoldWeight(Hold hold);
/// The share of a kick's pass at which it ends.
inline constexpr float HeroShotEnd = 0.9f;

/// One way up for the hero's ragdoll double.
struct StandUp {
    const char* ClipName;
    float SideUp;  ///< The sign of the hips' up axis that the double's root is turned to.
};

/// The double's graph. Each state of `HeroStandUps` (face down, then on the back) leaves by itself.
Engine::Ref<Engine::AnimationGraph> HeroDoubleGraph();
inline constexpr std::array<StandUp, 2> HeroStandUps{{{"GetUpFromChest", -1}, {"GetUpFromBack", 1}}};

}  // namespace Content::People
