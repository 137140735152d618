#pragma once

#include <optional>
#include <span>

#include "content/combat/Projectiles.h"
#include "content/combat/WeaponShapes.h"
#include "content/combat/Weapons.h"
#include "content/people/Clips.h"
#include "content/people/HeroMotion.h"
#include "content/sounds/Sounds.h"
#include "game/combat/kinds/RangedWeaponType.h"
#include "game/combat/kinds/WeaponTypes.h"

// The figures of every weapon, as the hero uses it.
namespace Content {

struct MeleeRow {
    WeaponListing Listing;
    WeaponShapes::Shape Shape;
    People::HeroEvent Move;  ///< A stab, a swing or a chop.
    float Damage;
    Sound Hit;
};

/// What is seen of a shot.
enum class Beam { Bullet, Blaster, Laser, Rail };

struct Firing {
    float Damage;  ///< Of a bullet, a pellet or a direct hit.
    float Delay;   ///< Seconds between shots.
    int Magazine;
    float Scatter;  ///< Degrees.
    float Range;    ///< Metres.
    float Kick;     ///< Degrees by which a shot lifts the view.
};

struct GunRow {
    WeaponListing Listing;
    WeaponShapes::Shape Shape;
    Game::Weapons::RangedWeaponType Kind;
    Game::Weapons::WeaponTypes Family;
    Game::Weapons::AmmoTypes Ammo;
    Firing Fire;
    Sound Report;
    Beam Streak = Beam::Bullet;
    std::optional<Missile> Launches = {};
};

std::span<const MeleeRow> MeleeRows();
std::span<const GunRow> GunRows();

/// Null when the weapon is not of that sort.
const MeleeRow* FindMeleeRow(WeaponId id);
const GunRow* FindGunRow(WeaponId id);

/// How the hero, or the dummy in the store's room, holds the gun.
People::Hold HoldOf(const GunRow& row);

}  // namespace Content
