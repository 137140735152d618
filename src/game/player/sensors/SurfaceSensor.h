#pragma once

#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/player/sensors/WaterSensor.h"

namespace Game::Character {

/// A water sensor that also looks down for ground and water below the body.
class SurfaceSensor : public WaterSensor {
public:
    bool PSS_DebugLog = false;
    Engine::LayerMask SurfaceLayerMask;
    Engine::Vec3 TransformPositionOffset;
    float CheckingRayLenght = 3.0f;  ///< Metres.

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool value) { currSurfaceStatePack.AboveGround = value; }
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }

protected:
    void CheckSurface() override;

    float groundHeight = defaultSurfaceHeight;
};

}  // namespace Game::Character
