#pragma once

#include "engine/math/Vec3.h"
#include "game/camera/input/InputFilter.h"
#include "game/camera/modes/FollowCameraMode.h"
#include "game/camera/modes/Type.h"

namespace Game::GlobalComponent {

/// Follows a vehicle, dropping back with speed and turning into the direction of travel.
class VehicleCameraMode : public Game::Character::Modes::FollowCameraMode {
public:
    int filterCount = 2;
    float filterCoef = 0.0f;

    Game::Character::Modes::Type Type() const override { return Game::Character::Modes::Type::ThirdPersonVehicle; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    Engine::Vec3 targetVelocity;
    float rollbackDistance = 0.0f;
    Game::Character::Input::PositionFilter camPositionFilter{filterCount, filterCoef};
    Game::Character::Input::PositionFilter camDirectionFilter{filterCount, filterCoef};
    Game::Character::Input::PositionFilter velocityFilter{filterCount, filterCoef};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0.0f;  ///< Degrees per second.
};

}  // namespace Game::GlobalComponent
