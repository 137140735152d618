#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

class MeleeWeapon;

/// The striking volume of a melee attack. It hits each victim once per opening.
class MeleeDamageTrigger : public Engine::Component {
public:
    bool DebugLog = false;
    Engine::Ref<Engine::Collider> DamageTrigger;  ///< The object's own collider when empty.

    void Init(Engine::Ref<MeleeWeapon> weapon);
    void SetAttackStatus(bool status);

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    Engine::Ref<Character::CharacterController::HitEntity> owner;
    Engine::Ref<MeleeWeapon> parentWeapon;
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> hitedObjectsList;
};

}  // namespace Game::Weapons
