/*
 * Looks up the parts of a body that were left unset, then initialises animation, weapons, the
 * player and, last, the water sensor.
 */
#include "game/player/body/PlayerInitializer.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/sensors/SurfaceSensor.h"

namespace Game::Character {

void PlayerInitializer::Initialaize() {
    // Nothing guards the setup below, so each call initialises the parts again, as when
    // PlayerManager goes back to the default body.
    if (!PlayerAm) PlayerAm = GetComponent<CharacterController::AnimationController>();
    if (!PlayerWc) PlayerWc = GetComponent<Weapons::WeaponController>();
    if (!PlayerStatus) PlayerStatus = GetComponent<CharacterController::Player>();
    if (!WaterSensor) WaterSensor = GetComponentInChildren<SurfaceSensor>();

    PlayerAm->Initialization();
    PlayerWc->Initialization();
    PlayerStatus->Initialization(true, true);
    WaterSensor->Init();
}

}  // namespace Game::Character
