#pragma once

#include "engine/core/Component.h"

/// What the sliders of a settings screen are bound to.
class LocalSoundManager : public Engine::Component {
public:
    float sensitivity = 0.5f;

    void SetSoundVolume(float value);
    void SetMusicVolume(float value);
    void SetSensitivity(float value);

    void WhenStarted() override;
};
