/*
 * Switches the player to another body on activation and resets him on deactivation. Before that,
 * the check asks the base class about time and cooldown and then casts rays to see whether there
 * is room. Power-ups of this kind exclude one another, so activating one ends the others first.
 */
#include "game/economy/power_ups/GameItemPlayerChanger.h"

#include "engine/physics/Physics.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"

namespace Game::Items {

using namespace Engine;
using Character::CharacterController::PlayerManager;

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (!GameItemPowerUp::CanBeEquiped()) return false;
    // The body is already worn, so the room and death checks below concern just a change still to
    // come.
    if (isActive()) return true;

    constexpr float Clearance = 0.05f;
    const auto players = PlayerManager::Instance();
    const SceneObject& hero = players->Player->Object();
    // Raised five centimetres, so that the level rays do not start in the ground and hit it.
    const Vec3 feet = hero.Position() + Vec3::Up * Clearance;
    const auto isFree = [&](Vec3 from, Vec3 direction, float length) {
        return !Physics::Raycast({from, direction}, length, players->DefaulAnimationController()->ObstaclesLayerMask);
    };
    return !players->Player->IsDead() && isFree(feet - hero.Right(), hero.Right(), ModelSizeVector.x) &&
           isFree(feet, hero.Up(), ModelSizeVector.y) &&
           isFree(feet - hero.Forward(), hero.Forward(), ModelSizeVector.z);
}

void GameItemPlayerChanger::Activate() {
    GameItemPowerUp::Activate();
    // Deactivate erases the power-up from ActivePowerUps, which would break a loop over the list
    // itself, hence the copy. The others must end before SwitchPlayer below: their Deactivate
    // calls ResetPlayer, which would undo the new body if it came later.
    for (const Ref<GameItemPowerUp>& other : std::vector(StuffManager::ActivePowerUps)) {
        if (other != this && other.Is<GameItemPlayerChanger>()) other->Deactivate();
    }
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab->Object());
}

void GameItemPlayerChanger::Deactivate() {
    GameItemPowerUp::Deactivate();
    PlayerManager::Instance()->ResetPlayer();
}

bool GameItemPlayerChanger::SameParametrWithOther(const ItemParameters& parametrs) const {
    return StartsWith(parametrs, Ref<Referent>(NewPlayerPrefab));
}

}  // namespace Game::Items
