#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Keeps a list of audio sources at the volume that the player set.
class BaseDinamicSoundController : public Engine::Component {
public:
    float VolumeEffect = 1.0f;
    bool IsInGameSound = false;  ///< Silent while play is paused.
    bool IsMusicPlayer = false;  ///< Also follows the music volume.
    std::vector<Engine::Ref<Engine::AudioSource>> sources;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ApplyVolume(float value);
};
