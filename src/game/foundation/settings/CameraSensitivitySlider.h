#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// The slider that scales how fast the camera turns.
class CameraSensitivitySlider : public Engine::Component {
public:
    static inline float sensitivityValue = 0.0f;

    Engine::Ref<Engine::Gui::Slider> valueSlider;

    static float GetSensitivityValue();
    static void SetSensitivityValue(float value);

    void SetValue(float value);
    void ChangeSlider(float delta);

    void WhenEnabled() override;
};
