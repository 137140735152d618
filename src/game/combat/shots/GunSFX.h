#pragma once

#include "game/combat/shots/ShotEmitter.h"

namespace Game::Character::CharacterController {

/// A muzzle flash.
class GunSFX : public Weapons::ShotEmitter {};

}  // namespace Game::Character::CharacterController
