/*
 * Shows the stored pedestrian count on the slider and writes slider changes back as both the
 * pedestrian and the vehicle count.
 */
#include "game/city/traffic/TrafficSlider.h"

#include "engine/math/Math.h"
#include "engine/ui/Slider.h"
#include "game/foundation/settings/QualityManager.h"

namespace Game::Traffic {

using namespace Engine;

void TrafficSlider::WhenAwake() {
    DensitySlider = GetComponent<Gui::Slider>();
}

void TrafficSlider::WhenStarted() {
    updateOnStart = true;
    UpdteValue();
}

void TrafficSlider::UpdteValue() {
    if (DensitySlider) DensitySlider->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
    updateOnStart = false;
}

void TrafficSlider::ChangeDensity(float value) {
    // The flag is true during the start-up fill, so a change arriving then does not mark the
    // quality settings as custom.
    if (!updateOnStart) QualityManager::SetCustomQualitySettings(true);
    const int count = Math::TruncateToInt(value);
    QualityManager::SetCountPedestrians(count);
    QualityManager::SetCountVehicles(count);
}

}  // namespace Game::Traffic
