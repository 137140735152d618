#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/camera/RigOrder.h"

namespace Kr::Scripts {

/// Watches what lies under the crosshair.
class CameraWeapon : public Engine::Component {
public:
    static constexpr int HookOrder = Game::Character::RigOrder::Parts;

    Engine::Ref<Engine::SceneObject> ikAim;  ///< Kept at the far end of the aim ray.
    Engine::LayerMask maskHit;
    Engine::Vec3 pointAim;
    Engine::Ref<Engine::SceneObject> lastHitObject;
    bool IsHitEntity = false;

    void WhenAwake() override;
    void WhenEnabled() override;

private:
    Engine::Routine SlowUpdate();
    void CastAimRay();

    Engine::Ref<Engine::Camera> _camera;
    Engine::RoutineHandle casting;
};

}  // namespace Kr::Scripts
