#pragma once

#include "engine/core/Component.h"
#include "game/foundation/audio/SoundManager.h"

/// A slider that sets the sound or music volume.
class SoundSliderController : public Engine::Component {
public:
    Game::Managers::SoundManager::SoundType SoundType{};
};
