#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

/// Moves and spins an object at a steady rate.
class TransformMover : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Vec3 Speed;     ///< Metres per second along the target's own axes.
    Engine::Vec3 Rotation;  ///< An axis whose length is degrees per second.
    bool MoveInFixedUpdate = false;

    void EachStep() override;
    void EachFrame() override;

private:
    void Move();
};
