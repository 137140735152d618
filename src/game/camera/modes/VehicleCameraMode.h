#pragma once

#include "game/camera/modes/ChaseCameraMode.h"

namespace Game::GlobalComponent {

/// Chases a vehicle. It works out its pose in the physics steps, in which the vehicle moves.
class VehicleCameraMode : public Character::Modes::ChaseCameraMode {
public:
    int filterCount = 2;      ///< Samples in each filter; 2 means no smoothing.
    float filterCoef = 0.0f;  ///< The weight of each sample against the next newer one.

    Character::Modes::Type Type() const override { return Character::Modes::Type::ThirdPersonVehicle; }
    void Init() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    Engine::Vec3 GetOffsetPos() const override;
    float NextTurnSpeed(float gap) const override;
    void FollowVehicle();

    Character::Input::PositionFilter camPositionFilter{filterCount, filterCoef};
    Character::Input::PositionFilter camDirectionFilter{filterCount, filterCoef};
};

}  // namespace Game::GlobalComponent
