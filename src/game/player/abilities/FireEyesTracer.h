#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/projectiles/LaserTracer.h"

/// Draws the second eye's beam beside the first.
class FireEyesTracer : public Game::Weapons::LaserTracer {
public:
    void ShootLaser() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    Engine::Ref<Engine::LineRenderer> secondLaser;
};
