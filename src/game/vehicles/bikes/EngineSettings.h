#pragma once

#include "engine/math/Curve.h"

namespace RivoScripts {

/// The engine and gearbox of a sport motorbike.
struct EngineSettings {
    int numOfGears = 0;
    float torque = 0;
    Engine::Curve accelerationCurve;           ///< Over the progress through a gear.
    Engine::Curve accelerationBaseSpeedCurve;  ///< Over m/s.
    float topSpeed = 0;
    float reversingSpeed = 0;  ///< m/s.
    int currentGear = 0;       ///< 0 while shifting.
    float gearRatio = 0;
};

}  // namespace RivoScripts
