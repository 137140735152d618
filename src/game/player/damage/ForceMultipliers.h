#pragma once

namespace Game::Character {

/// Scales a blast or a kick by the kind of body that it throws.
struct ForceMultipliers {
    float car = 2.0f;
    float motorcycle = 1.5f;
    float human = 5.0f;
    float ragdoll = 5.0f;
    float PDO = 1.5f;  ///< Loose street props.
    float hevyVehicle = 0.3f;
};

}  // namespace Game::Character
