#pragma once

#include "game/camera/effects/SpringEffect.h"

namespace Game::Character::CameraEffects {

/// Dips the camera on landing.
class Fall : public SpringEffect {
public:
    float Force = 1.5f;  ///< Metres per second given to the spring in each of the first frames.
    int ForceFrames = 3;
    float ImpactVelocity = 0.0f;  ///< Metres per second.

    /// The deepest dip, in metres, that this impact allows.
    float DistanceMax() const;

    void OnPlay() override;
    void OnUpdate() override;

private:
    int forceFramesLeft = 0;
};

}  // namespace Game::Character::CameraEffects
