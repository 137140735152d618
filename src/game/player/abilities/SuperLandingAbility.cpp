/*
 * Turns superhero landings on or off through a single animation parameter, whose name is hashed at
 * compile time.
 */
#include "game/player/abilities/SuperLandingAbility.h"

#include "engine/animation/NameId.h"
#include "game/player/body/AnimationController.h"

using namespace Engine;

namespace Game::Character::CharacterController::Abilities {
namespace {

constexpr int UseSuperheroLandingsHash = NameId::HashOf("UseSuperheroLandings");

}

// Records the state, then passes it on; calling RunAbility directly changes the animation
// parameter but leaves isEnabled as it was.
void SuperLandingAbility::SetEnabled(bool enabled, Ref<AnimationController> controller) {
    isEnabled = enabled;
    RunAbility(enabled, controller);
}

void SuperLandingAbility::RunAbility(bool enabled, Ref<AnimationController> controller) {
    controller->SetAnimation(UseSuperheroLandingsHash, enabled);
}

}  // namespace Game::Character::CharacterController::Abilities
