/*
 * Keeps the slider, a shared static value and QualityManager's setting in step. Enabling loads the
 * setting into the other two.
 */
#include "game/foundation/settings/CameraSensitivitySlider.h"

#include "engine/ui/Slider.h"
#include "game/foundation/settings/QualityManager.h"

float CameraSensitivitySlider::GetSensitivityValue() {
    return sensitivityValue;
}

// Changes the shared value only; SetValue also passes it to QualityManager.
void CameraSensitivitySlider::SetSensitivityValue(float value) {
    sensitivityValue = value;
}

void CameraSensitivitySlider::WhenEnabled() {
    sensitivityValue = QualityManager::CameraSensitivity();
    valueSlider->SetValue(sensitivityValue);
}

void CameraSensitivitySlider::SetValue(float value) {
    sensitivityValue = value;
    QualityManager::SetCameraSensitivity(value);
}

// Moves the slider only, storing nothing itself.
void CameraSensitivitySlider::ChangeSlider(float delta) {
    valueSlider->SetValue(valueSlider->Value() + delta);
}
