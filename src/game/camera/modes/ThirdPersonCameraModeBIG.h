#pragma once

#include "game/camera/modes/FollowCameraMode.h"
#include "game/camera/modes/Type.h"

namespace Game::Character::Modes {

/// Follows a character on foot, and swings back behind him when left alone.
class ThirdPersonCameraModeBIG : public FollowCameraMode {
public:
    float AutoResetTimeout = 1.0f;  ///< Seconds.
    float AutoResetSpeed = 1.0f;
    bool AutoReset = true;
    float AutoAimSensitivity = 1.0f;  ///< Per second.
    float AutoAimDuration = 0.2f;     ///< Seconds.

    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }
    void OnActivate() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    void UpdateFollow();
    void UpdateYRotation();
    void UpdateDir();
    Engine::Vec3 UpdateAutoReset(Engine::Vec3 direction);
    void UpdateAutoAim();

    bool hasRotated = false;
    float targetVelocity = 0.0f;  ///< Metres per second.
    float currentAutoAimDuration = 0.0f;
    bool currentAutoAimPerformed = false;
};

}  // namespace Game::Character::Modes
