#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/projectiles/LaserTracer.h"

/// Draws the second eye's beam beside the first.
class FireEyesTracer : public Game::Weapons::LaserTracer {
private:
    Engine::Ref<Engine::LineRenderer> secondLaser;
};
