#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace Kr::Scripts {

/// Spreads the crosshair with each shot and colours it over a target.
class CrosshairAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> circle;
    Engine::Color hitEnemy;
    Engine::Color normal;
    float reHomingSpeed = 0.0f;  ///< Force lost per frame.
    float forceShoot = 0.0f;     ///< Force gained per shot.

    void Shoot();

    void WhenStarted() override;
    void EachFrame() override;

private:
    void Spread();

    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, Engine::Vec2> initRangeCrosshair;
    float force = 0.0f;
    bool homing = true;
    bool hit = false;
};

}  // namespace Kr::Scripts
