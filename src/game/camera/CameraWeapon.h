#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

namespace Kr::Scripts {

/// Watches what lies under the crosshair.
class CameraWeapon : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ikAim;  ///< Kept at the far end of the aim ray.
    Engine::LayerMask maskHit;
    Engine::Vec3 pointAim;
    Engine::Ref<Engine::SceneObject> lastHitObject;
    bool IsHitEntity = false;

private:
    Engine::Routine SlowUpdate();

    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Kr::Scripts
