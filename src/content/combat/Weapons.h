#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/combat/kinds/WeaponNameList.h"

namespace Game::Enemy {
class WeaponForSmartHumanoidNPC;
}

namespace Game::Weapons {
class RangedWeapon;
class Weapon;
}  // namespace Game::Weapons

namespace Content {

using WeaponId = Game::Shop::WeaponNameList;

/// What the hero owns in a new game, beside his fists.
inline constexpr WeaponId StartingWeapon = WeaponId::Glock;

/// What a shop needs to know of a weapon. Its figures are on its template.
struct WeaponListing {
    WeaponId Id;
    std::string Name;
    std::string Description;
    int Price;  ///< In money; it also ranks the weapons.
};

/// Every weapon but the fists.
std::vector<WeaponListing> WeaponListings();

/// The template that the hero's slots copy. Its `image` is its icon.
Engine::Ref<Game::Weapons::Weapon> WeaponTemplate(WeaponId id);
/// A template that is only the model, for a pickup, a shop or a holster. The grip is on the origin; a barrel runs
/// along z, a shaft along y.
Engine::Ref<Engine::SceneObject> WeaponModel(WeaponId id);
/// The kit of anyone but the hero: fists and, unless `id` names those, that weapon. It is gentler and less accurate
/// than the hero's and never runs out. `strength` multiplies its damage.
Engine::Ref<Game::Enemy::WeaponForSmartHumanoidNPC> EnemyKit(WeaponId id, float strength = 1);

enum class MountedGun {
    MachineGun,
    PoliceGun,  ///< The police helicopter's machine gun, which a hero caught in the open lives through for a while.
    Laser,
    Cannon,        ///< A `RangeWeaponProjectile`, as are the next three.
    PoliceCannon,  ///< The police tank's cannon, which a hero caught in the open lives through for a while.
    Rockets,
    HomingRockets,  ///< Its projectile is a `HomingProjectile`.
};

/// A gun without a model on a new child of a vehicle or robot, with its "Muzzle" on that child's origin. It fires
/// along z and never runs out.
Engine::Ref<Game::Weapons::RangedWeapon> AddMountedGun(Engine::Ref<Engine::SceneObject> parent, MountedGun kind,
                                                       Engine::Vec3 muzzle = {});
/// The same on the root of a template, for a controller that takes its gun from the pool.
Engine::Ref<Game::Weapons::RangedWeapon> MountedGunTemplate(MountedGun kind);

struct AmmoListing {
    Game::Weapons::AmmoTypes Type;
    std::string Name;
    int PerStack;  ///< Rounds.
    int Price;     ///< Of a stack, in money.
    Engine::Color Tint;
};

/// One for each kind of ammunition.
const std::vector<AmmoListing>& AmmoListings();
/// A template that is only the model: a box some 0.4 m wide that stands on the origin.
Engine::Ref<Engine::SceneObject> AmmoModel(Game::Weapons::AmmoTypes type);
Engine::Ref<Engine::Sprite> AmmoIcon(Game::Weapons::AmmoTypes type);

}  // namespace Content
