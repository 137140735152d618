/*
 * Adds to Human what is special to the player: stats, stamina, swimming, flying, hard landings,
 * death and return to life. Each step first settles whether he swims, then whether he drowns, and
 * then spends or refills stamina, so later parts rely on the flags set by earlier ones. Harm from
 * height, water and falls goes through OnHit like other hits. Death runs from OnDie to
 * OnDieAction, which hands over either to the vehicle or to Human, and Resurrect clears the
 * ragdoll and switches the body, its controls and its stats back on.
 */
#include "game/player/body/Player.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/Fall.h"
#include "game/camera/effects/SprintShake.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/Controls.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/factions/EntityManager.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/abilities/SuperLandingAbility.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/DontGoThroughThings.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/IResurrect.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/player/sensors/SurfaceSensor.h"
#include "game/player/stats/StatBar.h"
#include "game/ui/styling/PaletteColor.h"
#include "game/vehicles/transformer/Transformer.h"
#include "packages/events/AssetEvent.h"

using namespace Engine;
using Game::Character::CameraEffects::EffectManager;
using Game::Character::CharacterController::Abilities::SuperLandingAbility;
using Game::Character::Stats::StatsList;
using Kr::Scripts::GlobalVariables;

namespace Game::Character::CharacterController {
namespace {

constexpr int VelocitySamples = 10;
constexpr float VelocitySampleWeight = 1.0f;
constexpr float RestingForwardAmount = 0.5f;  ///< Stamina refills only below this pace.
constexpr float LowStaminaShare = 0.15f;
constexpr float StandardMass = 75.0f;   ///< Kilograms.
constexpr float SwimEndMargin = 0.05f;  ///< Metres.
constexpr float FlyingPitchGain = 0.75f;
// Seconds after loading in which a landing is only the body settling on its spawn point.
constexpr float FallEffectGrace = 5.0f;
// Seconds after loading in which a super landing is ignored altogether, whereas the grace above
// holds back only the effect of an ordinary fall and not its damage.
constexpr float SuperLandingGrace = 2.0f;

void PlayFallEffect(float impactVelocity) {
    const auto fall = EffectManager::Instance()->Create<CameraEffects::Fall>();
    fall->ImpactVelocity = impactVelocity;
    fall->Play();
}

}  // namespace

void Player::WhenEnabled() {
    Human::WhenEnabled();
    PlayerEnableEvent.Raise();
    animController->SetCapsuleToVertical();
}

void Player::WhenStarted() {
    playerInteractionsManager = PlayerInteractionsManager::Instance();
}

void Player::WhenDisabled() {
    PlayerDisableEvent.Raise();
}

// Runs twice for the hero, who also sets himself up when he starts.
void Player::Initialization(bool setUpHealth, bool registerInManager) {
    Human::Initialization(setUpHealth, registerInManager);
    stats.Init();
    UpdateStats(true);
    Extras::EntityManager::Instance()->RegisterPlayer(this);
    velocityFilter.emplace(VelocitySamples, VelocitySampleWeight);
    FindParts();
    weaponController->Hold();
    UpdateOnFallImpact();
    state = MoveState::Default;
    // Removed first because a second set-up would otherwise register the handler twice and charge
    // StaminaPerJump twice for one jump.
    animController->JumpEvent.Remove(this, &Player::ChangeStaminaForJump);
    animController->JumpEvent.Add(this, &Player::ChangeStaminaForJump);
    staminaStatBar = stats.stamina.StatDisplay.As<Stats::StatBar>();
}

void Player::FindParts() {
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    playerProfile = GetComponent<Shop::PlayerStoreProfile>();
    dontGoThroughThings = GetComponent<DontGoThroughThings>();
    // From here on only missing parts are looked up, so a part that is already set is kept.
    if (!rigidbody) rigidbody = GetComponent<RigidBody>();
    if (!collider) collider = GetComponent<Collider>();
    if (!CharacterSensor) CharacterSensor = GetComponentInChildren<Character::CharacterSensor>();
    if (!agent) agent = GetComponent<NavAgent>();
    if (agent) {
        // The agent is kept for later but starts switched off, so that navigation does not move a
        // body that follows the player's input.
        agent->SetEnabled(false);
    } else {
        Log::Error("Can't find agent");
    }
}

// With resetCurrent health is filled up, without it only the maximum changes: at 60 of 100 and a
// new maximum of 150, the result is 150 of 150 or 60 of 150. Defence and the other stats are read
// anew in both cases.
void Player::UpdateStats(bool resetCurrent) {
    const float maxHealth = stats.GetPlayerStat(StatsList::Health);
    Health->Setup(resetCurrent ? maxHealth : Health->Current, maxHealth);
    Health->RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    Health->UpdateRegenModifier();
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    animController->UpdatePlayerStats();
    weaponController->UpdatePlayerStats();
}

void Player::EachStep() {
    Human::EachStep();
    if (ToHighToFly())
        OnHit(DamageType::Instant, nullptr, animController->OverHighDamagePerTic * Time::Delta(), {}, {});

    // CheckSwiming runs before the exchange stores its result, so it still sees the state of the
    // last step, which its margin depends on. Comparing old and new lets Swim and EndSwim run once
    // per change and not at each step.
    const bool wasSwimming = std::exchange(IsSwiming, CheckSwiming());
    if (IsSwiming && !wasSwimming) Swim();
    if (!IsSwiming && wasSwimming) EndSwim();
    // Has to follow the swimming check, because exhaustion counts only while IsSwiming is set.
    IsDrowning = CheckDrowning();
    ShowWaterEffect();

    // Stamina and health regeneration are left alone on a body that is Remote.
    if (!Remote()) {
        ProceedStamina();
        Health->DoFixedUpdate();
    }
}

bool Player::ToHighToFly() const {
    return IsFlying() && Object().Position().y > animController->MaxHigh;
}

bool Player::CheckSwiming() const {
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - Object().Position().y;
    // A swimmer floats at the very depth at which swimming begins, so it ends only a little above that.
    const float swimmingDepth = std::abs(SwimOffset) - (IsSwiming ? SwimEndMargin : 0.0f);
    // With a SwimOffset of -1.5, swimming begins once the depth exceeds 1.5 m and goes on until it
    // is down to 1.45 m, so small bobbing does not toggle it.
    return !IsFlying() && !IsTransformer && IsInWater() && depth > swimmingDepth;
}

// Deals the damage as well as reporting the state, so a second call in one step would hurt twice.
// In water it strikes a transformer, a player in a vehicle and a swimmer without stamina.
// DamagePerDrow is a rate per second: at 10, a step of 0.02 s costs 0.2.
bool Player::CheckDrowning() {
    if (!animController->SurfaceSensor->InWater() || IsFlying()) return false;
    const bool exhausted = IsSwiming && stats.stamina.Current <= 0;
    if (!IsTransformer && !playerInteractionsManager->inVehicle && !exhausted) return false;
    OnHit(DamageType::Water, nullptr, DamagePerDrow * Time::Delta(), {}, {});
    return true;
}

void Player::ShowWaterEffect() {
    if (!waterEffect) return;
    const auto sensor = animController->SurfaceSensor;
    // The effect is also shown while he flies above water, and is placed on the surface below him
    // instead of at his own height.
    if (!IsInWater() && !(sensor->AboveWater() && IsFlying())) {
        waterEffect->Stop();
        return;
    }
    if (!waterEffect->IsEmitting()) waterEffect->Play();
    waterEffect->Object().SetPosition(Object().Position().WithY(sensor->CurrWaterSurfaceHeight()));
}

void Player::ProceedStamina() {
    Stats::CharacterStat& stamina = stats.stamina;
    const float sprintCost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    const float forward = animController->GetForwardAmount();

    StaminaRefillDelay -= Time::Delta();
    const bool resting = !inputs.sprint && !inputs.jump && forward < RestingForwardAmount && !IsSwiming;
    // Refilling needs both an expired delay and rest. Sprinting forward and jumping set the delay
    // again, so it counts from the last effort.
    if (StaminaRefillDelay <= 0 && resting) stamina.DoFixedUpdate();
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Time::Delta());

    // The cost is per second, yet the whole of it must be in store: at a cost of 10, sprinting
    // ends below 10 although a step of 0.02 s takes only 0.2. Clearing the flag also skips the
    // sprint block below in this step.
    if (inputs.sprint && stamina.Current < sprintCost) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(sprintCost);
    }
    if (inputs.sprint) {
        // Holding sprint without moving forward costs nothing and does not delay the refill.
        if (forward > 0) {
            stamina.SetAmount(-sprintCost * Time::Delta());
            StaminaRefillDelay = StaminaRefillDelayTimeout;
        }
        inputs.moveInput.y = 1;
    }

    WarnOfLowStamina();
    const auto gun = weaponController->CurrentWeapon().As<Weapons::RangedWeapon>();
    if (gun && gun->EnergyCost > 0) weaponController->UpdateAmmoText();
}

void Player::WarnOfLowStamina() {
    const bool sounding = StaminaAduioSource && StaminaAduioSource->IsPlaying();
    // With a maximum of 100 the warning starts below 15, and it ends as soon as 15 is reached
    // again.
    if (stats.stamina.Current >= stats.stamina.Max * LowStaminaShare) {
        if (sounding) StaminaAduioSource->Stop();
        return;
    }
    // The countdown runs only while he sprints and the sound is silent. Any pause in sprinting
    // sets it back to the full time, so the sound needs an unbroken stretch of sprinting.
    timerForStaminaSound = inputs.sprint && !sounding ? timerForStaminaSound - Time::StepLength() : TimeForStaminaSound;
    if (timerForStaminaSound <= 0 && StaminaAduioSource && !sounding) StaminaAduioSource->Play();
    if (staminaStatBar) staminaStatBar->BlinkInOwnColor();
}

void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::Footsteps() {
    if (IsFlying()) {
        PlayFlyingSound();
        return;
    }
    // Stops the source only if the flying sound was started on it, so that other sounds are not
    // cut off on each call. Pitch and volume are then set back, because flight changes both.
    if (std::exchange(FlyingSound, false)) AudioSource->Stop();
    AudioSource->Pitch = 1;
    AudioSource->Volume = Managers::SoundManager::instance().GetSoundValue();
    Human::Footsteps();
}

void Player::PlayFlyingSound() {
    if (!AudioSource->IsPlaying()) {
        AudioSource->Clip = Random::Pick(PlayerManager::Instance()->DefaulPlayer()->FlySounds);
        AudioSource->Play();
        FlyingSound = true;
    }
    const float pace =
        std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    // Squared, so height is hardly heard low down. At half of MaxHigh wind is 0.25, and with a
    // pace of 1 the pitch is 1.1875 and the volume 1.25 times the sound value.
    const float wind = Math::Square(Object().Position().y / animController->MaxHigh);
    AudioSource->Pitch = pace + FlyingPitchGain * wind;
    AudioSource->Volume = (pace + wind) * Managers::SoundManager::instance().GetSoundValue();
}

// The choice between the two landings is made here and not at the moment of impact, so this has to
// run again when the ability is switched. Clearing first leaves a single handler, but also drops
// handlers that others have added.
void Player::UpdateOnFallImpact() {
    animController->OnFallImpactCallback.Clear();
    animController->OnFallImpactCallback.Add(
        this, SuperLandingAbility::IsEnabled() ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact);
}

void Player::OnFallImpact(Vec3 velocity) {
    const float speed = std::abs(velocity.y);
    if (speed <= FallVelocityTreshhold || IsInWater()) return;
    // Only the speed above the threshold hurts, and it is squared: with a threshold of 10, a fall
    // at 14 costs a body of 75 kg 16 points and one of 150 kg 32.
    const float damage = Math::Square(speed - FallVelocityTreshhold) * rigidbody->Mass() / StandardMass;
    OnHit(DamageType::Collision, nullptr, damage, Object().Position(), Object().Up());
    // Dead is read after the hit, which may have killed him. Only a survivor without collision
    // protection gets a ragdoll that can wake up.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
    if (Time::SinceSceneLoad() > FallEffectGrace) PlayFallEffect(speed);
}

void Player::OnFallImpactSuperhero(Vec3 velocity) {
    // Each axis is weighted before the length is taken, so multipliers of 0, 1 and 0 would count
    // only the fall and ignore the run. Unlike OnFallImpact, this landing does no damage to him.
    const float speed = Vec3::Scale(velocity, TriggerSpeedMults).Length();
    if (Time::SinceSceneLoad() <= SuperLandingGrace || speed < TriggerSpeed || IsInWater()) return;
    PlayFallEffect(speed);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!LandingExplosionPrefab || !UseSuperLandingExplosion) return;
    // The height comes from the ground sensor and not from the body, so that the blast starts on
    // the ground.
    const Vec3 ground = Object().Position().WithY(animController->SurfaceSensor->CurrGroundSurfaceHeight());
    const auto explosion = GlobalComponent::PoolManager::Instance()->GetFromPool<Game::Effects::Explosion>(
        LandingExplosionPrefab, ground + LandingExplosionOffset);
    explosion->Init(this, {Object()});
}

void Player::WhenContactBegins(const Contact& contact) {
    const int layer = contact.OtherObject->Layer();
    if (layer == Layers::ByName("SmallDynamic") || IsSwiming) return;
    // With the super landing ability, only contacts with the BigDynamic layer are passed on to
    // Human.
    if (SuperLandingAbility::IsEnabled() && layer != Layers::ByName("BigDynamic")) return;
    Human::WhenContactBegins(contact);
}

void Player::OnCollisionSpecific(const Contact& contact) {
    if (!IsTransformer && animController->NeedCollisionCheckInCurrentState()) Human::OnCollisionSpecific(contact);
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

void Player::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    EffectManager::Instance()->Create<CameraEffects::SprintShake>()->Stop();
    if (!animController->KeepFlyingAfterRagdoll) ResetMoveState();
    // Comes last, since it switches this body off; the shake and the move state are settled before
    // that.
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

void Player::ResetRagdoll() {
    const auto waker = currentRagdoll ? currentRagdoll->GetComponentInChildren<Enemy::RagdollWakeUper>() : nullptr;
    if (!waker) return;
    // Stopped before the waker is shut down, so that a routine still under way does not go on
    // working on the ragdoll.
    waker->StopAllRoutines();
    waker->DeInitRagdoll(Dead);
}

void Player::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                   float defenceReduction) {
    Human::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Raised after every hit, including the small ones that drowning and flying too high deal at
    // each step, so listeners must expect it very often.
    if (const auto gotHit = GlobalVariables::Instance()->playerGetHitEvent) gotHit->Raise();
}

// The same amount goes to the driver and to the lying ragdoll if they exist, so that the health of
// whatever stands in for him keeps up with his own.
void Player::AddHealth(float amount) {
    Health->Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health->Change(amount);
    if (!currentRagdoll) return;
    if (const auto lying = currentRagdoll->GetComponentInChildren<Enemy::RagdollStatus>())
        lying->Health->Change(amount);
}

void Player::OnDie() {
    // Further deadly hits end here, since OnDieAction sets Dead at once. OnDieAction itself has no
    // such check.
    if (!Dead) OnDieAction();
}

void Player::OnDieAction() {
    // Set first, so that his death is not reported as a kill.
    Dead = true;
    // Death in a vehicle is left to DieInCar; neither Human::OnDie nor the die manager is called
    // from here in that case.
    if (playerInteractionsManager->inVehicle) {
        playerInteractionsManager->DieInCar();
    } else {
        Human::OnDie();
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    if (IsTransformer) Transformer->DeInit();
}

void Player::OnDieSpecific() {
    // If he is already lying, no second ragdoll is made; its waker is told of the death instead. A
    // ragdoll without a waker stays as it is.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, IsSwiming);
    } else if (const auto waker = currentRagdoll->GetComponentInChildren<Enemy::RagdollWakeUper>()) {
        waker->DeInitRagdoll(true);
    }
}

// He keeps what he carries.
void Player::DropPickup() {}

// Whatever the caller passes, the base is given true.
void Player::Resurrect(bool /*registerInManager*/) {
    HitEntity::Resurrect(true);
    for (const auto& part : GetComponents<IResurrect>()) part->Resurrect();
    StopAllRoutines();
    SetIsMoveToCar(false);
    // Done before the body is switched on, so that he and his ragdoll are not seen side by side.
    ClearCurrentRagdoll();

    Object().SetActive(true);
    Object().SetParent(nullptr);
    collider->SetEnabled(true);
    rigidbody->SetKinematic(false);
    // Set once the body is no longer kinematic, and clears any speed left from before his death.
    rigidbody->SetVelocity(Vec3::Zero);
    CharacterSensor->Object().SetActive(true);
    SetEnabled(true);

    Dead = false;
    // Called without arguments, unlike in UpdateStats, and only after the parts that implement
    // IResurrect have had their turn.
    Health->Setup();
    stats.stamina.Setup();
    weaponController->CheckReloadOnWakeUp();

    animController->SetEnabled(true);
    animController->Reset();
    animController->ClimbEnd();
    ResetMoveState();
    GlobalComponent::Controls::SetControlsSubPanel(GlobalComponent::ControlsType::Character, 0);
    animController->SurfaceSensor->Reset();
    animController->ResetCollisionNormal();
    weaponController->CheckLimbLeftHand();
}

void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    if (animController) animController->ResetDrag();
}

void Player::BakeRootModelOnPose(Ref<SceneObject> newPose) {
    // Uses the ragdoll copy with the living model as the target. The bones therefore also take
    // LayerNumber, and any rigid body among them takes velocityDamage.
    CopyTransformRecurse(newPose, rootModel);
}

Ref<SceneObject> Player::cam() const {
    const auto camera = GlobalVariables::Instance()->MainCamera();
    return camera ? Ref<SceneObject>(camera->Object()) : nullptr;
}

Vec3 Player::LookVector() const {
    const Vec3 facing = Object().Forward();
    if (!cam()) return facing;
    const Vec3 view = cam()->Forward();
    // A view that points behind him is mirrored to his front: facing (0, 0, 1), a view of (0.6, 0,
    // -0.8) becomes (0.6, 0, 0.8). Without a camera his own facing is used.
    return Vec3::Dot(view, facing) >= 0 ? view : Vec3::Reflect(view, facing);
}

Ref<Weapons::WeaponController> Player::WeaponController() {
    // Looked up on first use, so the weapon methods below go through this accessor and do not
    // depend on the field being filled beforehand.
    if (!weaponController) weaponController = GetComponent<Weapons::WeaponController>();
    return weaponController;
}

void Player::AddAmmoForCurrentWeapon() {
    AmmoManager::Instance()->AddAmmo(WeaponController()->CurrentWeapon()->AmmoType);
}

bool Player::CheckIsPlayerWeapon(Ref<Weapons::Weapon> weapon) {
    return WeaponController()->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon() {
    WeaponController()->ShowWeapon();
}

void Player::LostCurrentWeapon() {
    WeaponController()->LostCurrentWeapon();
}

}  // namespace Game::Character::CharacterController
