/*
 * Keeps a slider and the saved far clip in step, in both directions. updateOnEnable tells slider
 * moves made by the code while waking or enabling from those made by the player.
 */
#include "game/foundation/settings/QualitySlider.h"

#include "engine/ui/Slider.h"
#include "game/foundation/settings/QualityManager.h"

namespace Game::GlobalComponent::Quality {

void QualitySlider::WhenAwake() {
    updateOnEnable = true;
    slider = GetComponentInChildren<Engine::Gui::Slider>();
    // The new range moves the value, which the slider's binding stores; so the stored one is read first.
    const int stored = QualityManager::FarClipPlane();
    slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    slider->SetValue(static_cast<float>(stored));
    QualityManager::updateQuality.Add(this, &QualitySlider::UpdateSlider);
}

void QualitySlider::WhenEnabled() {
    updateOnEnable = true;
    UpdateSlider();
}

void QualitySlider::UpdateSlider() {
    slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
    // Cleared only after the value is set, so that a change reported during that call is not taken
    // for the player's.
    updateOnEnable = false;
}

void QualitySlider::ChangeValue(float value) {
    if (ApplyNow) {
        // Moves the rig's far clip at once and saves it, but Instance() throws without a manager.
        // The other branch only saves and needs none.
        QualityManager::Instance()->ChangeCameraCliping(value);
    } else {
        QualityManager::SetFarClipPlane(Engine::Math::TruncateToInt(value));
    }
    if (!updateOnEnable) QualityManager::SetCustomQualitySettings(true);
}

}  // namespace Game::GlobalComponent::Quality
