#pragma once

namespace Game::Character::CharacterController {

/// The moments at which a player body runs its actions.
enum class PlayerActionTriggerTypes {
    Default,
    OnVehicleEnterStart,
    OnVehicleEnterEnd,
    OnVehicleExitStart,
    OnVehicleExitEnd
};

}  // namespace Game::Character::CharacterController
