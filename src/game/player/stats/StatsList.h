/*
 * Names the upgradable stats and describes them for reflection, so that a stat can be turned into
 * its name.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Character::Stats {

/// The stats that the player can upgrade. The names are profile keys, so renaming one loses its saved level.
enum class StatsList {
    // Starting at -1 puts Health at 0 and BodyArmorPickupChance at 22. A name inserted in between
    // shifts the numbers after it.
    none = -1,
    Health,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
    SpecialWeaponDamage,
    SpecialWeaponStaminaCost,
    SuperFlySpeedMult,
    SuperFlySprintStaminaCost,
    ExplosionDamageMult,
    ExplosionForceMult,
    BulletsDefence,
    EnergyDefence,
    ExplosionsDefence,
    SpecialStat1,
    SpecialStat2,
    SpecialStat3,
    HealthPickupChance,
    BodyArmorPickupChance,
};
// Keep this list in step with the enum: a name left out has no description to be looked up by.
BOOST_DESCRIBE_ENUM(StatsList, none, Health, HealthRegeneration, Stamina, StaminaRegeneration, DrivingMaxSpeed,
                    CarAcceleration, MeleeWeaponDamage, MeleeWeaponAttackSpeed, ScatterBullets, SpecialWeaponDamage,
                    SpecialWeaponStaminaCost, SuperFlySpeedMult, SuperFlySprintStaminaCost, ExplosionDamageMult,
                    ExplosionForceMult, BulletsDefence, EnergyDefence, ExplosionsDefence, SpecialStat1, SpecialStat2,
                    SpecialStat3, HealthPickupChance, BodyArmorPickupChance)

}  // namespace Game::Character::Stats
