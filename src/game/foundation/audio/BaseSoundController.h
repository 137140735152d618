#pragma once

#include "engine/core/Component.h"

/// Keeps the audio source on its object at the volume that the player set.
class BaseSoundController : public Engine::Component {
public:
    float VolumeEffect = 1.0f;
    bool IsInGameSound = false;  ///< Silent while play is paused.
    bool IsMusicPlayer = false;  ///< Also follows the music volume.

    void WhenAwake() override;
};
