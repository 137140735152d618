#include "game/player/hero/Kr_AxisState.h"

#include "packages/input_map/Player.h"

namespace Kr::Scripts {

void Kr_AxisState::Update() {
    velocity = 0.0f;
    const InputMap::Player& input = InputMap::Player::Main();
    if (!input.Held(actionKey)) return;

    // The input is already a share of the screen, so the scale from `Init` cancels out.
    const float turn = invert ? -input.Axis(axisKey) : input.Axis(axisKey);
    velocity = (max - min) * turn / sensitivity;
    SetValue(value + factor * velocity);
}

void Kr_AxisState::SetValue(float newValue) {
    if (newValue > max) {
        value = wrap ? min + (newValue - max) : max;
    } else if (newValue < min) {
        value = wrap ? max - (min - newValue) : min;
    } else {
        value = newValue;
    }
}

}  // namespace Kr::Scripts
