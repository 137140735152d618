#pragma once

#include "engine/core/Component.h"
#include "game/foundation/audio/SoundManager.h"

/// Starts the slider on its object at the stored sound or music volume.
class SoundSliderController : public Engine::Component {
public:
    Game::Managers::SoundManager::SoundType SoundType{};

    void WhenAwake() override;
};
