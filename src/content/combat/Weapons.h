#pragma once

#include <string>
#include <vector>

#include "content/people/Clips.h"
#include "content/sounds/Sounds.h"
#include "engine/Forward.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/combat/kinds/WeaponTypes.h"

namespace Game::Weapons {
class MeleeWeapon;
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
/// The template for anyone else's hand: gentler, less accurate, never out of ammunition and without the hero's poses.
Engine::Ref<Game::Weapons::Weapon> EnemyWeaponTemplate(WeaponId id);
/// Bare hands for anyone but the hero, on a new child of `holder`, with damage triggers on the hands and feet of
/// `model`.
Engine::Ref<Game::Weapons::MeleeWeapon> AddEnemyFists(Engine::Ref<Engine::SceneObject> holder,
                                                      Engine::Ref<Engine::SceneObject> model, float damage = 8);

enum class MountedGun {
    MachineGun,
    Laser,
    Cannon,  ///< A `RangeWeaponProjectile`, as are the next two.
    Rockets,
    HomingRockets,  ///< Its projectile is a `HomingProjectile`.
};

/// A gun without a model on a new child of a vehicle or robot, with its "Muzzle" on that child's origin. It fires
/// along z and never runs out.
Engine::Ref<Game::Weapons::RangedWeapon> AddMountedGun(Engine::Ref<Engine::SceneObject> parent, MountedGun kind,
                                                       Engine::Vec3 muzzle = {});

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
