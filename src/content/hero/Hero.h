#pragma once

#include "content/people/Looks.h"
#include "content/scenes/CityStage.h"
#include "game/player/body/Player.h"
#include "game/player/hero/KrCharacter.h"

namespace Kr::Scripts {
class CharacterEquipController;
}

namespace Content {

/// Builds the hero on `stage.Hero`, with the player's managers and the prompts to enter and to kick. The cameras and
/// the `HUDManager` must be there.
///
/// His model is `rootModel`, with "WeaponsPlaceholder", "HookPlaceholder" and "LeftWeaponsPlaceholder" in its hands.
/// His `WeaponController` is left bare, and his stats without displays.
void AddHero(CityStage& stage);

/// The dialog on which upgrade points are spent, and its button in the top bar.
void AddUpgradeScreen(CityStage& stage);

/// Makes `root` a body that the player can steer, without tying it to a scene's camera: for the hero, and for the
/// template of a body that he changes into.
Engine::Ref<Kr::Scripts::KrCharacter> BuildHeroBody(Engine::Ref<Engine::SceneObject> root, const People::Looks& looks);

/// Gives a bare model the skeleton, its own three parts and three more for bought clothes.
void Dress(Kr::Scripts::CharacterEquipController& wardrobe, Engine::Ref<Engine::SceneObject> model,
           const People::Looks& looks);

/// What every kind of player body has beside its `rootModel`: capsule, mover, stats, sensors, sounds and the set-up
/// helper.
void AddPlayerParts(Engine::Ref<Game::Character::CharacterController::Player> player);

/// The counters, both experience records, death and the use of vehicles, on new children of `parent`.
void AddPlayerManagers(Engine::Ref<Engine::SceneObject> parent);

}  // namespace Content
