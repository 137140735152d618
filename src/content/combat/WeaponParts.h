#pragma once

#include "content/combat/WeaponTable.h"
#include "game/combat/melee/MeleeDamageTrigger.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/ranged/RangedWeapon.h"

// What the weapons of the hero, of his enemies and of vehicles have in common. Each makes `root` the weapon.
namespace Content {

/// With its "Muzzle" and its streak, and with its model as the first child when the row has a shape.
Engine::Ref<Game::Weapons::RangedWeapon> MakeGun(Engine::Ref<Engine::SceneObject> root, const GunRow& row);
/// With its model as the first child, and one move whose trigger runs along it.
Engine::Ref<Game::Weapons::MeleeWeapon> MakeMeleeWeapon(Engine::Ref<Engine::SceneObject> root, const MeleeRow& row);
/// Without any move yet.
Engine::Ref<Game::Weapons::MeleeWeapon> MakeFists(Engine::Ref<Engine::SceneObject> root, float damage);

/// The closed striking volume of a hand or foot, on a new child.
Engine::Ref<Game::Weapons::MeleeDamageTrigger> AddLimbTrigger(Engine::Ref<Engine::SceneObject> parent, float radius);

Engine::Color BeamColor(Beam beam);

}  // namespace Content
