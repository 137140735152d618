#pragma once

#include <string>
#include <vector>

#include "content/people/Clips.h"
#include "packages/motion/LocomotionConfig.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/VaultDefinition.h"

/// What the hero's motion animator plays, and the assets through which the game asks for it.
namespace Content::People {

/// Puts on a person's model an animator with `HeroGraph`, the motion animator with both data sets, and all that
/// belongs beside it: generator, applicator, turn-in-place, decoupler, blend-space and event layers, and the aim,
/// left-hand and full-body solvers. The aim solver starts disabled; set its `AimTransform` to the weapon holder.
Engine::Ref<Motion::MotionAnimator> AddHeroMotion(Engine::Ref<Engine::SceneObject> model);

/// Data set 0, with the tags "Swimming", "Jump", "BigJump", "Crouch", "Combat1" and "Combat2" and the loop blends
/// "Falling" and "MoveToVehicle".
Engine::Ref<Motion::MotionData> OnFootData();
/// Data set 1, with the vehicle kinds as tags and the riders' loop blends.
Engine::Ref<Motion::MotionData> InVehicleData();

/// Speeds that suit the gaits, with the jump and landing events.
Engine::Ref<Motion::LocomotionConfig> HeroLocomotion();
/// Step-ups from 0.45 to 2.4 m.
std::vector<Engine::Ref<Motion::VaultDefinition>> HeroVaults();

/// The events that the game's settings name.
enum class HeroEvent {
    /// With the fists and feet, by the tags "Left", "Kick" and "KickLow". The limb's user tag is set as it lands.
    Strike,
    // With a melee weapon; `UserTags::Weapon` is set as it lands.
    Stab,
    Swing,
    Chop,

    /// Its contact is on the ground beside the vehicle: facing a car's door, or the way that a two-wheeler faces.
    OpenVehicle,
    /// Its contact is on the ground, 0.9 m from the driver and facing him. Calls "CallEvent" with "Force".
    PullDriver,
    /// Its contact is the seat point. For a bicycle, helicopter or aircraft it ends by calling "StartTweak".
    GetIn,
    ShuffleSeat,
    GetOut,
    JumpOut,  ///< Lasts 1.05 s.
    StartRide,
    StopRide,
};

/// A new definition, with the warping that the event needs.
Engine::Ref<Motion::EventDefinition> HeroEventDefinition(HeroEvent event);

// For the blend-space layer, under `UpperBodyMask`.
Engine::Ref<Engine::BlendSpace> CarrySpace(Hold hold);
/// y is 1 for aiming up and -1 for down.
Engine::Ref<Engine::BlendSpace> AimSpace(Hold hold);
Engine::Ref<Engine::BlendSpace> PhoneSpace();

}  // namespace Content::People
