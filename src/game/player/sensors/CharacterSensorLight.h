#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/player/sensors/CharacterSensor.h"

namespace Game::Character {

/// Marks the hero for other triggers without noticing anything itself.
class CharacterSensorLight : public CharacterSensor {
protected:
    void ProceedOnEnter(Engine::Ref<Engine::Collider>) override {}
    void ProceedOnStay(Engine::Ref<Engine::Collider>) override {}
};

}  // namespace Game::Character
