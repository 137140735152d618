#pragma once

#include "game/camera/modes/ChaseCameraMode.h"

namespace Game::GlobalComponent {

/// Follows a flier, dropping back with speed and turning into the direction of flight.
class FlyCameraMode : public Character::Modes::ChaseCameraMode {
public:
    Character::Modes::Type Type() const override { return Character::Modes::Type::Fly; }
    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    float NextTurnSpeed(float gap) const override;
};

}  // namespace Game::GlobalComponent
