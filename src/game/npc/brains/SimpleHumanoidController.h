#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/npc/brains/BaseControllerNPC.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

class BaseNPC;
class DummyNPCSensor;

/// A calm brain that stands about and turns into a fighter when hit. The walking brains build on it.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1.0f;  ///< Metres.
    float RotateSpeed = 1.0f;
    Engine::Ref<DummyNPCSensor> ObstacleSensor;
    Engine::Vec3 MovePoint;

    bool IsMoving() const { return isMoving; }
    bool AllowMove() const { return allowMove; }
    void SetAllowMove(bool value) { allowMove = value; }
    virtual bool CanMove() const;

    void Init(Engine::Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;
    void SetMovePoint(Engine::Vec3 point) { MovePoint = point; }
    virtual void Move();
    virtual void MoveToPoint(Engine::Vec3 point);
    void LerpLookToPoint(Engine::Vec3 point);
    void StayOnPosition();
    void BecomeSmartOnHit(Engine::Ref<Character::CharacterController::HitEntity> disturber);

protected:
    static constexpr float WalkingSpeed = 1.5f;  ///< Metres per second.

    /// One step the way that the body faces, up or down towards the point.
    void WalkTowards(Engine::Vec3 point);

    bool isMoving = false;

private:
    bool allowMove = true;
};

}  // namespace Game::Enemy
