/*
 * Declares a kit that moves between a pool and fighters: Init attaches it to one fighter and
 * controller, and DeInit must detach it before it goes to another.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Weapons {
class Weapon;
}  // namespace Game::Weapons

namespace Game::Enemy {

class BaseNPC;
class SmartHumanoidWeaponController;

/// A pooled kit of at least one weapon, lent to a fighter.
class WeaponForSmartHumanoidNPC : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> RightHandWeaponPlaceholder;
    Engine::Ref<Engine::SceneObject> LeftHandWeaponPlaceholder;

    void Init(Engine::Ref<BaseNPC> npc, Engine::Ref<SmartHumanoidWeaponController> weaponController);
    void DeInit();

private:
    void GatherWeapons();
    void MovePlaceholders(Engine::Ref<Engine::SceneObject> right, Engine::Ref<Engine::SceneObject> left);

    std::vector<Engine::Ref<Weapons::Weapon>> weaponsInCase;
    // Runs parallel to weaponsInCase: entry i is the starting ammo of weapon i, 0 for one that
    // isn't a RangedWeapon.
    std::vector<int> weaponsStartAmmo;
    Engine::Ref<SmartHumanoidWeaponController> currentWeaponController;
};

}  // namespace Game::Enemy
