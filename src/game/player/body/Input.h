#pragma once

#include "engine/math/Vec3.h"
#include "game/player/body/AttackState.h"

namespace Game::Character::CharacterController {

/// One frame of orders for a body that is steered by a script.
struct Input {
    Engine::Vec3 camMove;
    Engine::Vec3 inputMove;
    Engine::Vec3 lookPos;
    bool crouch = false;
    bool jump = false;
    bool die = false;
    bool reset = false;
    bool smoothAimRotation = false;
    bool aimTurn = false;
    bool sprint = false;
    bool shootRope = false;
    bool fly = false;
    CharacterController::AttackState AttackState;
};

}  // namespace Game::Character::CharacterController
