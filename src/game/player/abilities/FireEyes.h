#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/ranged/RangedWeapon.h"

/// A laser weapon that fires from both eyes.
class FireEyes : public Game::Weapons::RangedWeapon {
public:
    Engine::Ref<Engine::SceneObject> SecondMuzzle;
};
