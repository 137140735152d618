/*
 * Declares the car form of a transformer, which can be entered at any time and without animations.
 */
#pragma once

#include "game/vehicles/kinds/DrivableCar.h"

namespace Game::Vehicle {

/// The car that a robot folds into.
class DrivableCarForTransformer : public DrivableCar {
public:
    // Damage per second.
    static constexpr float DamagePerDrow = 10;
    // A world height, not a depth below the surface.
    static constexpr float waterDepth = -14;

    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    bool IsAbleToEnter() override { return true; }
    void Init() override;

    void EachStep() override;
};

}  // namespace Game::Vehicle
