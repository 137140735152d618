/*
 * Turns the hero's powers on and off when their items are enabled or disabled. For most items,
 * Enable and Disable share a Switch overload that sets a flag or component on the hero or the
 * mover and shows or hides the matching button. Flight and wall climbing also reset movement when
 * they are disabled. The player manager must exist before any of this runs.
 */
#include "game/economy/abilities/GameItemFly.h"
#include "game/economy/abilities/GameItemRope.h"
#include "game/economy/abilities/GameItemSuperKick.h"
#include "game/economy/abilities/GameItemSuperLanding.h"
#include "game/economy/abilities/GameItemWallClimb.h"
#include "game/player/abilities/SuperKick.h"
#include "game/player/abilities/SuperLandingAbility.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"

// Each power is a switch on the hero, and perhaps a button on the HUD.

namespace Game::Items {

using namespace Engine;
using Character::CharacterController::PlayerManager;

namespace {

auto Hero() {
    return PlayerManager::Instance()->DefaulPlayer();
}

auto Mover() {
    return PlayerManager::Instance()->DefaulAnimationController();
}

void Show(Ref<SceneObject> button, bool on) {
    // A power without a button on the HUD leaves the reference empty.
    if (button) button->SetActive(on);
}

void Switch(const GameItemFly& item, bool on) {
    // An item stands for one power only: a protection returns before flight or its button is
    // touched, and explosion wins if both flags are set.
    if (item.ExplosionInvulnerInFly) return Mover()->SetExplosionInvulStatus(on);
    if (item.CollisionInvulnerInFly) return Mover()->SetCollisionInvulStatus(on);
    Mover()->UseSuperFly = on;
    Show(item.FlyButton, on);
}

void Switch(const GameItemRope& item, bool on) {
    (item.UseInFly ? Mover()->UseRopeWhileFlying : Mover()->useRope) = on;
    // The rope in flight brings no button of its own, so the one for the rope on foot is left
    // alone.
    if (!item.UseInFly) Show(item.ShotRopeButton, on);
}

void Switch(const GameItemSuperKick& item, bool on) {
    // Inactive objects are searched too, or a kick on a switched-off object would not be found.
    // The hero must have the component.
    Hero()->GetComponentInChildren<Character::SuperKick>(Inactive::Include)->SetEnabled(on);
    Show(item.KickButton, on);
}

void Switch(const GameItemSuperLanding& item, bool on) {
    if (item.SuperLandingExplosion) {
        Hero()->UseSuperLandingExplosion = on;
    } else {
        Character::CharacterController::Abilities::SuperLandingAbility::SetEnabled(on, Mover());
        Hero()->UpdateOnFallImpact();
    }
}

}  // namespace

void GameItemFly::Enable() {
    Switch(*this, true);
}

void GameItemFly::Disable() {
    Switch(*this, false);
    // The switch comes first, so that both resets run with the power already off.
    Mover()->Reset();
    Hero()->ResetMoveState();
}

void GameItemRope::Enable() {
    Switch(*this, true);
}

void GameItemRope::Disable() {
    Switch(*this, false);
}

void GameItemSuperKick::Enable() {
    Switch(*this, true);
}

void GameItemSuperKick::Disable() {
    Switch(*this, false);
}

void GameItemSuperLanding::Enable() {
    Switch(*this, true);
}

void GameItemSuperLanding::Disable() {
    Switch(*this, false);
}

void GameItemWallClimb::Enable() {
    Mover()->EnableClimbWalls = true;
}

void GameItemWallClimb::Disable() {
    Mover()->EnableClimbWalls = false;
    Mover()->Reset();
}

}  // namespace Game::Items
