/*
 * Changes a robot into a car and back, in timed routines that hide one model, play a
 * transformation and show the other. Transform checks the cooldown and the free space, then starts
 * one of the two routines; transformating blocks a second start until the routine ends. As a car,
 * the robot becomes a child of a pooled vehicle and shares its health stat with it; LeaveCar
 * undoes both before the vehicle goes back to the pool. Init must come before any change, since it
 * finds the animators, body and collider the routines use.
 */
#include "game/vehicles/transformer/Transformer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/SprintShake.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/audio/TypeOfSound.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/DontGoThroughThings.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/stats/SharedStat.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/VehicleStatus.h"

using namespace Engine;
using namespace Game::Vehicle;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Stats::SharedStat;
using Game::Enemy::BaseNPC;
using Game::Enemy::SmartHumanoidController;
using Game::GlobalComponent::PointSoundManager;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::TypeOfSound;

namespace {

constexpr float HeadroomStart = 0.2f;  // Metres.
constexpr float Headroom = 4;          // Metres.

}  // namespace

void Transformer::WhenStarted() {
    Init(TransformerForm::Robot);
}

void Transformer::Init(TransformerForm form) {
    // Makes repeated calls harmless: WhenStarted may come after TransformToRobotCorutine has
    // already done the set-up. DeInit clears the flag, so a reused robot is set up again.
    if (std::exchange(inited, true)) return;
    Report("Заинициэйтился");
    robotModel->SetActive(true);
    currentForm = form;
    robotAnimator = GetComponentInChildren<Animator>();
    transformationAnimator = transformationModel->GetComponentInChildren<Animator>(Inactive::Include);
    animationController = GetComponent<Game::Character::CharacterController::AnimationController>();
    npc = GetComponent<BaseNPC>();
    transformationModel->SetActive(false);
    // Only the first time does the box still have its full size.
    if (colliderSize == Vec3::Zero) {
        colliderSize = transformationCollider->Size();
        colliderCenter = transformationCollider->Center();
    }
    // The box stays empty and inactive until TransformToCarCorutine needs it; the full size lives
    // on in colliderSize.
    transformationCollider->SetSize(Vec3::Zero);
    transformationCollider->Object().SetActive(false);
    owner = GetComponent<HitEntity>();
    dontGoThroughThings = GetComponent<DontGoThroughThings>();
    body = GetComponent<RigidBody>();
}

void Transformer::DeInit() {
    StopAllRoutines();
    // A routine stopped halfway never reaches the lines that clear these flags. If transformating
    // stayed true, Transform would turn down every later request.
    transformating = growingBox = inited = false;
    if (transformationCollider) transformationCollider->Object().SetActive(false);
    Driving::Show(transformationModel, false);
    // The rest restores the player only; another robot keeps its form and car reference until
    // other code changes them.
    if (!isPlayer || !robotAnimator) return;

    // The player comes back from death as a robot, whatever shape he fell in.
    if (car) StopSharingHealth();
    car = nullptr;
    currentForm = TransformerForm::Robot;
    robotModel->SetActive(true);
    robotAnimator->SetEnabled(true);
    body->SetKinematic(false);
}

void Transformer::StopSharingHealth() {
    // The pool refills the car's health, which must no longer be the robot's.
    auto& health = car->GetComponent<DrivableVehicle>()->VehStatus()->Health;
    // Builds a separate stat from the shared one and points the car at it, while the robot's owner
    // keeps the old stat.
    health.ShareWith(SharedStat(health));
    // Has to follow the split: before it, this would take the display away from the robot's own
    // stat.
    health->StatDisplay = nullptr;
}

void Transformer::EachFrame() {
    using Game::Character::Input::InputType;
    // A window that holds the game, or blocks the controls, has the key to itself.
    const bool free = Kr::Scripts::GlobalVariables::blockInput <= 0 && Time::Scale() > 0;
    // The input is read last, so robots without a player never ask for the key, and neither does a
    // player who is already changing.
    if (isPlayer && !transformating && free &&
        Game::Character::Input::InputManager::Instance()->GetInput(InputType::Action, false))
        Transform();
    if (robotAnimator) robotAnimator->ApplyRootMotion = !transformating;
}

void Transformer::EachStep() {
    if (!growingBox) return;
    // With the default 3.54 s, 1.77 s after the start gives 0.5, so the box has half its size and
    // half its centre offset. The clamp keeps a late step from growing it past full size.
    const float share = Math::Clamp01((Time::Now() - transformationStartTime) / timeToTransformation);
    transformationCollider->SetSize(colliderSize * share);
    transformationCollider->SetCenter(colliderCenter * share);
}

void Transformer::Transform(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    // A try at 10.0 s blocks further ones until 11.0 s with the default cooldown.
    if (transformating || Time::Now() - transformationTryTime < transformationTryCD) return;
    // Stamped before the space checks, so a refused try also starts the cooldown.
    transformationTryTime = Time::Now();
    // Both arguments matter only on the way from car to robot; the other direction ignores them.
    if (currentForm == TransformerForm::Car) {
        if (EnoughSpaceForRobot()) StartRoutine(TransformToRobotCorutine(existingCar, target));
    } else if (EnoughSpaceForCar()) {
        StartRoutine(TransformToCarCorutine());
    }
    // The choice of sound relies on the started routine having run to its first wait, and so
    // having set transformating, before this line. If no routine started, the flag is still false
    // and the failure sound plays.
    PointSoundManager::Instance()->PlaySoundAtPoint(
        Object().Position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::EnoughSpaceForCar() const {
    if (currentForm == TransformerForm::Car) return true;
    const SceneObject& box = transformationCollider->Object();
    // Uses the stored size, because the live box is empty at this point. The query takes half
    // extents: a box of 2 by 1.5 by 4 at scale 1 gives 1 by 0.75 by 2. Terrain is masked out so
    // that the ground underfoot doesn't count as an obstacle.
    return !Physics::AnyInBox(box.Position() + colliderCenter, Vec3::Scale(box.LocalScale(), colliderSize) / 2,
                              box.Rotation(), SpaceCheckMask & ~LayerMask::Named({"Terrain"}));
}

bool Transformer::EnoughSpaceForRobot() const {
    const auto shell = Object().Parent();
    // Without a parent there is no car to step out of, so there is nothing to test.
    if (currentForm == TransformerForm::Robot || !shell) return true;
    // The same place that LeaveCar will put the robot, so the test and the move must use the same
    // offset.
    const Vec3 feet = shell->Position() - Object().DirectionToWorld(carOffset);
    // The ray starts 0.2 above the feet and is 4 long, so it looks for obstacles up to 4.2 above
    // them.
    return !Physics::Raycast({feet + Vec3::Up * HeadroomStart, Vec3::Up}, Headroom, SpaceCheckMask);
}

// With the default times the whole change takes 0.3 + 3.54 = 3.84 s, and transformating stays set
// throughout.
Routine Transformer::TransformToCarCorutine() {
    transformating = true;
    if (isPlayer) {
        animationController->useIKLook = false;
        Game::Character::CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("Default");
        Game::Character::CameraEffects::EffectManager::Instance()
            ->Create<Game::Character::CameraEffects::SprintShake>()
            ->Stop();
    }
    // The robot's animator keeps running during this wait and is switched off only afterwards,
    // before the models are swapped.
    co_await Seconds(timeToTPose);

    robotAnimator->SetEnabled(false);
    // Set together with growingBox, because EachStep measures the box's growth from this moment.
    transformationStartTime = Time::Now();
    growingBox = true;
    transformationCollider->SetSize(Vec3::Zero);
    transformationCollider->Object().SetActive(true);
    body->SetVelocity(Vec3::Zero);
    // The negated direction plays the animation the opposite way from the change back to a robot,
    // so one clip serves both.
    ShowTransformation(-animationDirection);
    co_await Seconds(timeToTransformation);

    transformationAnimator->SetBool("Transformating", false);
    transformationModel->SetActive(false);
    // Stops EachStep from resizing the box once it is put away.
    growingBox = false;
    transformationCollider->Object().SetActive(false);
    BecomeCar();
}

void Transformer::ShowTransformation(float direction) {
    // Physics must not move the robot while the animation plays. TransformToRobotCorutine makes
    // the body dynamic again at its end.
    body->SetKinematic(true);
    robotModel->SetActive(false);
    transformationModel->SetActive(true);
    transformationAnimator->SetFloat("SpeedMultipler", direction);
    transformationAnimator->SetBool("Transformating", true);
}

void Transformer::BecomeCar() {
    currentForm = TransformerForm::Car;
    if (isPlayer) animationController->ExitAnimEnd();
    // The offset is turned into the robot's own frame; LeaveCar subtracts it again. With an offset
    // of 0.5 upwards, the car appears 0.5 above the robot's origin and the robot returns 0.5 below
    // the car's.
    const Vec3 place = Object().Position() + Object().DirectionToWorld(carOffset);
    car = PoolManager::Instance()->GetFromPool(carPrefab, place, Object().Rotation());
    const auto vehicle = car->GetComponent<DrivableVehicle>();
    const auto status = vehicle->VehStatus();
    // One stat for both bodies: damage to the car is damage to the robot, and the car brings no
    // fresh health of its own.
    status->Health.ShareWith(owner->Health);
    status->Defence.Set(owner->Defence);
    status->Faction = owner->Faction;
    vehicle->MainRigidbody()->SetVelocity(body->Velocity());
    // The parent link carries the robot along with the car, and EnoughSpaceForRobot later reads
    // the car's place through it.
    Object().SetParent(car);

    // Cleared before the player enters, so code called from InstantEnterVehicle already sees a
    // finished car.
    transformating = false;
    if (isPlayer) {
        PlayerInteractionsManager::Instance()->InstantEnterVehicle(vehicle, true);
        animationController->ExitAnimStart();
    }
    // An NPC's controller stays disabled while it is a car, until StandAsRobot enables it.
    SetBrainEnabled(false);
}

Routine Transformer::TransformToRobotCorutine(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    transformating = true;
    if (existingCar) {
        // A robot handed a ready-made car may not have started yet, and ShowTransformation needs
        // the references that Init finds. If it has started, this does nothing.
        Init(TransformerForm::Robot);
        // Must precede LeaveCar, which reads the car's position and returns it to the pool.
        car = existingCar;
    }
    if (isPlayer) animationController->useIKLook = false;
    SetBrainEnabled(false);
    ShowTransformation(animationDirection);
    // The car goes before the wait, so the animation plays where the robot will stand, without the
    // car in the same place.
    LeaveCar(true);
    Report("Начал проигрывать трансформацию");
    co_await Seconds(timeToTransformation);

    Report("Закончил проигрывать трансформацию");
    transformationAnimator->SetBool("Transformating", false);
    StandAsRobot();
    body->SetKinematic(false);
    if (isPlayer) {
        animationController->useIKLook = true;
    } else if (target) {
        // Follows StandAsRobot, which has enabled the previous controller; the cast then guards
        // against there being no smart controller to receive the target.
        npc->ChangeController(BaseNPC::NPCControllerType::Smart);
        if (const auto brain = npc->CurrentController().As<SmartHumanoidController>()) {
            brain->AddTarget(target);
            brain->InitBackToDummyLogic();
        }
    }
    transformating = false;
}

void Transformer::ResetToRobotForm() {
    // A robot that has no car skips the exit, since LeaveCar would read a null reference.
    if (car) LeaveCar(false);
    StandAsRobot();
}

void Transformer::LeaveCar(bool animated) {
    if (isPlayer) {
        animationController->ExitAnimStart();
        if (dontGoThroughThings) dontGoThroughThings->previousPosition = Object().Position();
        PlayerInteractionsManager::Instance()->InstantExitVehicle(animated);
    }
    // Detached first, or the robot would go to the pool along with its parent.
    Object().SetParent(nullptr);
    // Only the level part of the car's heading is used, so the robot stands upright even if the
    // car was on a slope.
    Object().SetPose(car->Position() - Object().DirectionToWorld(carOffset), Quat::LookRotation(car->Forward().Flat()));

    // Needs car, which the next line empties, and must split the stats before the pool can touch
    // the car's health.
    StopSharingHealth();
    PoolManager::Instance()->ReturnToPool(std::exchange(car, nullptr));
}

void Transformer::StandAsRobot() {
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
    robotAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    if (isPlayer) animationController->ExitAnimEnd();
    SetBrainEnabled(true);
}

void Transformer::SetBrainEnabled(bool on) {
    // The player has no controller to switch, and an NPC may lack one at the moment, so both cases
    // pass quietly.
    if (!isPlayer && npc && npc->CurrentController()) npc->CurrentController()->SetEnabled(on);
}

void Transformer::Report(const char* progress) const {
    if (DebugLog) Log::Info("{}", progress);
}

void Transformer::WhenContactBegins(const Contact& contact) {
    const float speed = std::abs(contact.ImpactSpeed());
    // Impacts at 7 or below stay silent, as do contacts without a point, since the sound needs a
    // place.
    if (contact.PointCount == 0 || speed <= relativeSpeedForHitSmallDynamic) return;
    const auto play = [&](TypeOfSound sound) { PointSoundManager::Instance()->PlaySoundAtPoint(contact.Point, sound); };
    const int layer = contact.OtherObject->Layer();
    if (layer == Engine::Layers::ByName("Character")) {
        play(TypeOfSound::CarHitHuman);
    } else if (layer == Engine::Layers::ByName("SmallDynamic") && !contact.OtherBody) {
        play(speed < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
    }
}
