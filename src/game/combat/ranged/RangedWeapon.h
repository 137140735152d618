#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Owned.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/RangedAttackState.h"
#include "game/combat/kinds/RangedWeaponType.h"
#include "game/combat/kinds/ShotSFXType.h"
#include "game/combat/weapons/Weapon.h"
#include "game/player/animation/IAnimationController.h"
#include "game/player/damage/CastResult.h"

namespace Events {
class FeedbackPlayer;
}  // namespace Events

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

class JointAmmoContainer;

/// A gun whose shots are rays: it scatters, counts its rounds, reloads, and shows tracers and impacts.
class RangedWeapon : public Weapon {
public:
    /// What ends a reload.
    enum class RechargeType { Time, AnimationEvent };

    static constexpr const char* MuzzleName = "Muzzle";
    static constexpr float TimeToDisableBigGunModel = 1.0f;  ///< Seconds.

    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::Pistol;
    bool BigGun = false;  ///< Visible only while it fires or reloads.
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    Engine::Ref<Engine::SceneObject> Tracer;
    float scaleTracer = 1.0f;
    float scaleImpact = 1.0f;
    Engine::Ref<Engine::AudioClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    RechargeType rechargeType = RechargeType::Time;
    float RechargeDelay = 1.0f;  ///< Seconds.
    float delayAttack = 0.0f;    ///< Seconds of held fire before the first shot after a reload.
    float ScatterAngle = 0.0f;   ///< Degrees.
    float FireKickPower = 0.0f;
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10.0f;  ///< Metres.
    Engine::Ref<Engine::SceneObject> Muzzle;
    bool IgnoreMuzzleDirection = false;  ///< A camera-aimed shot may leave backwards.
    float speedBullet = 0.0f;            ///< Only selects the impact effect.
    Engine::Ref<JointAmmoContainer> AmmoContainer;
    float RangedFireDistanceNPC = 15.0f;  ///< Metres.
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< The reserve when there is no AmmoContainer.
    int ammoInCartridgeCount = 0;
    float EnergyCost = 0.0f;  ///< When positive, the hero pays each shot with this much stamina instead of a round.
    Engine::Vec3 LastHitDirectionVector;
    Engine::Vec3 LastHitPosition;
    float LastGetStateTime = 0.0f;
    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;  ///< Once per pellet.
    Engine::Owned<Kr::Scripts::IAnimationController> reload;
    Engine::Ref<::Events::FeedbackPlayer> reloadPlayer;
    Engine::Ref<::Events::FeedbackPlayer> reloadComplete;
    Engine::Owned<Kr::Scripts::IAnimationController> shooting;
    bool checkRechargeAfterAttack = false;
    float durationAttack = 0.0f;                     ///< Seconds from a launch to that check.
    Engine::Ref<Engine::SceneObject> ammoTransform;  ///< The magazine, carried by the left hand during a reload.
    Engine::Vec3 positionAmmoReload;
    Engine::Vec3 rotationAmmoReload;  ///< Euler degrees.

    std::shared_ptr<Kr::Scripts::IAnimationController> ShootingController() const { return shootingController; }

    void Init() override;
    void DeInit() override;
    void AnimationEvent(const std::string& eventStr) override;

    // Shooting.
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner) override;
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 direction) override;
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner,
                Engine::Ref<Character::CharacterController::HitEntity> victim) override;
    void AttackTargetPoint(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 target) override;
    virtual Character::CharacterController::RangedAttackState GetRangedAttackState();
    bool PrepareAttack();
    Engine::Vec3 ScatterVector() const { return GetScatterVector(); }
    Engine::Vec3 GetScatterVector() const;
    void SetScatterCalculateFromMuzzle() { scatterFromMuzzle = true; }
    void MakeImpact(Engine::Vec3 point, Engine::Vec3 normal, Engine::Ref<Engine::SceneObject> hit);
    void MakeShootTrace(Engine::Vec3 direction, float length);
    void OnShootAlarm(Engine::Ref<Character::CharacterController::HitEntity> owner,
                      Engine::Ref<Character::CharacterController::HitEntity> victim);

    // Ammunition and reloading.
    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int value) { ammoInCartridgeCount = value; }
    /// Loaded rounds and reserve together.
    virtual int AmmoCount() const;
    /// Sets the weapon up again first while no reserve is bound: that binds the hero's, or loads an endless gun.
    virtual std::string AmmoCountText();
    virtual void ChangeAmmo(int amount);
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    void CheckRecharge(bool forceAnimation = false);
    void ForceCheckRecharge();
    void RechargeCall();
    Engine::Routine Recharge();
    void RechargeStart();
    void RechargeFinish();
    void AnimationRechargeFinish();
    void Discharge();
    /// Progress of the reload; 1 when it is done.
    float GetRechargeStatus() const;
    void PlayRechargeSound(Engine::Ref<Engine::AudioSource> source);

    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

protected:
    /// The muzzle, or the weapon itself when it has none.
    Engine::SceneObject& MuzzleOrSelf() const;
    /// Whoever stands in the line of fire: under the hero's crosshair, or straight ahead of any other owner.
    Engine::Ref<Character::CharacterController::HitEntity> EntityInSights(bool fromCamera) const;

    Engine::Ref<Character::CharacterController::Player> player;
    float rechargeStartTime = 0.0f;
    float maxScatterRadius = 0.0f;
    float currentDelayAttack = 0.0f;
    bool scatterFromMuzzle = false;

private:
    void CreateTracer();
    void ShowWeaponObjects(bool shown);
    int PelletCount() const;
    /// A shot of the hero's, whichever way it was aimed, kicks the HUD's crosshair.
    void KickTheCrosshair(Engine::Ref<Character::CharacterController::HitEntity> owner) const;
    void ResolvePellet(Engine::Ref<Character::CharacterController::HitEntity> owner,
                       const Character::CharacterController::CastResult& result, Engine::Vec3 direction);

    /// Notes whether the owner is the hero and, if so, takes his reserve.
    void BindReserve();
    int Reserve() const;
    void AddToReserve(int rounds);
    void SaveReserve();
    /// False when there was nothing to load, or no room.
    bool LoadCartridge();

    void HandMagazineOver();
    void SetLeftHandWeight(float weight);

    std::shared_ptr<Kr::Scripts::IAnimationController> shootingController;
    Engine::Ref<Engine::SceneObject> transformParentAmmo;
    Engine::Vec3 cachePosAmmo;
    Engine::Vec3 cacheRotAmmo;
    Engine::Ref<Engine::ParticleEmitter> tracerShoot;
    Engine::Ref<Engine::ParticleEmitter> bulletTracer;
};

}  // namespace Game::Weapons
