/*
 * Applies damage or a ragdoll to CurrentHitEntity, which WhenAwake fills with the player unless
 * one is set already. Both actions throw std::runtime_error when there is no entity.
 */
#include "game/foundation/debug/TestsHelper.h"

#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"

namespace Game::Tools {

using namespace Engine;
using namespace Character::CharacterController;

void TestsHelper::WhenAwake() {
    if (!CurrentHitEntity) CurrentHitEntity = Character::PlayerInteractionsManager::Instance()->Player();
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) throw std::runtime_error("Don't have hit entity for set damage");
    CurrentHitEntity->OnHit(DamageType::Instant, nullptr, dmg, Vec3::Zero, Vec3::Zero, 0);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) throw std::runtime_error("Don't have hit entity for change on ragdoll");
    // The cast gives an empty reference for an entity that is not a Human, and the next check
    // turns that into an error.
    const auto human = CurrentHitEntity.As<Human>();
    if (!human) throw std::runtime_error("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

}  // namespace Game::Tools
