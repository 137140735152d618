#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace RivoScripts {

/// The moving parts of a sport motorbike.
struct MotoGeometry {
    Engine::Ref<Engine::SceneObject> handles;
    Engine::Ref<Engine::SceneObject> fVisualWheel;
    Engine::Ref<Engine::SceneObject> fPhysicsWheel;
    Engine::Ref<Engine::SceneObject> rPhysicsWheel;
    Engine::Ref<Engine::SceneObject> secondaryFVisualWheel;
    Engine::Ref<Engine::SceneObject> secondaryFPhysicsWheel;
};

/// The grip of the two tyres.
struct WheelFrictionSettings {
    Engine::Ref<Engine::SurfaceMaterial> fPhysicMaterial;
    Engine::Ref<Engine::SurfaceMaterial> rPhysicMaterial;
    Engine::Vec2 fFriction;  ///< Static, dynamic.
    Engine::Vec2 rFriction;  ///< Static, dynamic.
};

/// How a sport motorbike handles off the ground.
struct AirTimeSettings {
    bool freestyle = false;
    float airTimeRotationSensitivity = 0;
    float heightThreshold = 0;  ///< Metres.
    float groundSnapSensitivity = 0;
};

}  // namespace RivoScripts
