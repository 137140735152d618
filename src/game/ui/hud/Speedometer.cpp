/*
 * Writes the speed of the last drivable vehicle to the label each frame until quitting begins.
 */
#include "game/ui/hud/Speedometer.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/ui/Label.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;

void Speedometer::EachFrame() {
    if (quitting) return;
    const auto interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->LastDrivableVehicle()) return;
    // Drops the fraction, then clamps at zero: 42.9 shows 42 and -3.7 shows 0.
    speedText->Text = std::to_string(std::max(Math::TruncateToInt(interactions->LastDrivableVehicle()->Speed()), 0));
}

void Speedometer::WhenQuitting() {
    quitting = true;
}

}  // namespace Kr::Scripts
