#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Motion {

/// Base of the component that moves a character's capsule. Root motion reaches the character through it.
class ControllerWrapper : public Engine::Component {
public:
    virtual void Initialize() = 0;

    virtual bool IsGrounded() const = 0;
    virtual Engine::Vec3 Velocity() const = 0;
    virtual bool ApplyGravityWhenGrounded() const = 0;
    virtual bool CollisionEnabled() const = 0;
    virtual void SetCollisionEnabled(bool value) = 0;

    /// Requests in world space, to be carried out before the next frame.
    virtual void Move(Engine::Vec3 delta) = 0;
    virtual void MoveAndRotate(Engine::Vec3 delta, Engine::Quat rotDelta) = 0;
    virtual void Rotate(Engine::Quat rotDelta) = 0;
    virtual Engine::Vec3 GetCachedMoveDelta() const = 0;
    virtual Engine::Quat GetCachedRotDelta() const = 0;

    virtual void SetPosition(Engine::Vec3 position) = 0;
    virtual void SetRotation(Engine::Quat rotation) = 0;
    virtual void SetPositionAndRotation(Engine::Vec3 position, Engine::Quat rotation) = 0;

    virtual float MaxStepHeight() const = 0;
    virtual void SetMaxStepHeight(float value) = 0;
    virtual float Height() const = 0;
    virtual void SetHeight(float value) = 0;
    virtual Engine::Vec3 Center() const = 0;
    virtual void SetCenter(Engine::Vec3 value) = 0;
    virtual float Radius() const = 0;
    virtual void SetRadius(float value) = 0;
};

}  // namespace Motion
