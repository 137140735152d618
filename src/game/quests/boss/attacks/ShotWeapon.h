#pragma once

#include "engine/core/Component.h"

namespace Game::Mission::Boss {

class BossManager;

/// What an attack releases.
class ShotWeapon : public Engine::Component {
public:
    virtual void Init(float damageMul, Engine::Ref<BossManager> manager) = 0;
};

}  // namespace Game::Mission::Boss
