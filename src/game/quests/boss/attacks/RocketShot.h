/*
 * Describes a rocket by its speed, reach and three offset curves, and keeps the course of its
 * flight. The straight course and the position shown are separate, which lets the curves bend the
 * path without changing when it arrives.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/DamageType.h"
#include "game/quests/boss/attacks/ShotWeapon.h"

namespace Game::Mission::Boss {

class BossManager;

/// A rocket that curves to where the player stood.
class RocketShot : public ShotWeapon {
public:
    // Init multiplies this in place, so a second call would scale it twice.
    float m_Damage = 300.0f;
    float m_FlySpeed = 15.0f;        ///< Metres per second.
    float m_MaxLifeTime = 15.0f;     ///< Seconds.
    float m_ExplosionRadius = 5.0f;  ///< Metres.
    // Smaller than the explosion radius, so a rocket set off by nearness has the player within its
    // blast.
    float m_DetectionRadius = 1.0f;  ///< Metres.
    Game::Character::CharacterController::DamageType dmgType{};
    Engine::Ref<Engine::SceneObject> m_Explotion;
    Engine::Ref<Engine::SceneObject> m_Model;
    // The three curves are read from 0 at launch to 1 at the end point. A value other than 0 at 1
    // shifts the blast.
    Engine::Curve m_Xoffset;
    Engine::Curve m_Yoffset;
    Engine::Curve m_Zoffset;

    void Init(float damageMul, Engine::Ref<BossManager> manager) override;
    void Cast();
    void Move();
    void CheckReached();
    void CheckCollision();
    void Deativate();
    float CurrenDistance() const;

    void WhenStarted() override;
    void EachStep() override;

private:
    bool active = false;
    Engine::Vec3 startPosition;
    Engine::Vec3 endPosition;
    // The point on the straight course, without the curve offsets.
    Engine::Vec3 currentPosition;
    float distance = 0.0f;
};

}  // namespace Game::Mission::Boss
