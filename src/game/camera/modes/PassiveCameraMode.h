#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// Keeps the rig awake without posing the camera. While it is active the virtual cameras show the picture.
class PassiveCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void OnActivate() override { EnableBrain(true); }
    void OnDeactivate() override { EnableBrain(false); }
    /// It has no view of its own to switch or blend.
    void GameUpdate() override {}

private:
    void EnableBrain(bool enabled) const;
};

}  // namespace Game::Character::Modes
