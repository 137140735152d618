/*
 * Swaps a car's driver for a pooled robot when the chase reaches the drop. DropPassangers halts
 * the car, hooks the robot's death and its return to the pool, starts the transformation and then
 * pools the autopilot itself. The death hook leads to DropedCopKillEvent, which reports it through
 * DriverWasKilled, until ChangeDropedCopKillEvent unhooks it.
 */
#include "game/vehicles/ai/TransformerAutopilot.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;

using Game::Traffic::TrafficManager;

void TransformerAutopilot::DropPassangers(bool /*autoFindExitPoint*/) {
    if (!rootBody || DriverExit) return;
    // Set at once, so that a repeated call stops at the check above and fetches no second robot.
    DriverExit = true;
    rootBody->SetVelocity(Vec3::Zero);
    SetIsWorking(false);
    Driving::SetBrakes(wheels, BrakeTorque);
    NavMeshAgent->SetStopped(true);

    const auto pool = PoolManager::Instance();
    const Ref<SceneObject> car = rootBody->Object();
    transformer =
        pool->GetFromPool(car->GetComponent<CarTransformer>()->NPCRobotPrefab, car->Position(), Quat::Identity);
    const auto robot = transformer->GetComponent<Transformer>();
    // The slot taken below is freed when the robot goes back, not when this autopilot does. The
    // lambda therefore captures the robot and nothing of this object.
    pool->AddBeforeReturnEvent(transformer, [robot](Ref<SceneObject>) {
        if (TrafficManager::InstanceExists()) TrafficManager::Instance()->FreeTransformerVehicleSlot();
        robot->DeInit();
    });
    transformer->GetComponent<HitEntity>()->DiedEvent.Add(this, &TransformerAutopilot::DropedCopKillEvent);

    if (const auto sensor = transformer->GetComponent<Enemy::HumanoidNPC>()->WaterSensor) sensor->Reset();
    robot->currentForm = TransformerForm::Car;
    robot->Transform(car, Driving::Hero());
    TrafficManager::Instance()->TakeTransformerVehicleSlot();
    // Comes last, as the steps above still use this object's fields.
    pool->ReturnToPool(this);
}

void TransformerAutopilot::DropedCopKillEvent() {
    // The robot outlives this chase, and its death must not end a later one.
    if (DriverExit) DriverWasKilled = true;
}

void TransformerAutopilot::ChangeDropedCopKillEvent() {
    // Null until a first drop has fetched a robot.
    if (transformer)
        transformer->GetComponent<HitEntity>()->DiedEvent.Remove(this, &TransformerAutopilot::DropedCopKillEvent);
}

}  // namespace Game::Vehicle
