#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Kr::Scripts {

/// A clip and how it is faded in.
struct ClipTransition {
    Engine::Ref<Engine::AnimationClip> Clip;
    float FadeDuration = 0.25f;  ///< Seconds.
};

/// The clips that any weapon has.
struct WeaponBaseAnimations {
    ClipTransition idle;
    ClipTransition play;
};

/// The clips of a melee weapon.
struct BaseMeleeWeaponAnimation : WeaponBaseAnimations {};

/// The clips of a melee weapon with one swing.
struct SimpleMeleeWeaponAnimation : BaseMeleeWeaponAnimation {};

/// The clips of a melee weapon whose swings chain.
struct ComboMeleeWeaponAnimation : BaseMeleeWeaponAnimation {};

/// The clips of a gun.
struct BaseRangedWeaponAnimation : WeaponBaseAnimations {};

/// The clips of a gun that reloads.
struct RangedWeaponAnimation : BaseRangedWeaponAnimation {
    ClipTransition reload;
};

}  // namespace Kr::Scripts
