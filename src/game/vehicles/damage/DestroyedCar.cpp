/*
 * Throws the wheels off a wreck and gathers them again for reuse. Init detaches and pushes them,
 * and DeInitWithDelay later restores their parent and pose before pooling the wreck.
 */
#include "game/vehicles/damage/DestroyedCar.h"

#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::GlobalComponent::PoolManager;

void DestroyedCar::Init() {
    const bool firstUse = startedTranforms.empty();
    const auto throwOff = [&](const std::vector<Ref<RigidBody>>& wheels, Vec3 direction) {
        for (const auto& body : wheels) {
            SceneObject& wheel = body->Object();
            // Recorded on the first use only, while the wheels still sit in place; later uses rely
            // on DeInitLater having put them back.
            if (firstUse) startedTranforms.push_back({wheel, wheel.LocalPosition(), wheel.LocalRotation()});
            wheel.SetParent(nullptr);
            body->AddForce(direction * WheelPushStrength);
        }
    };
    throwOff(LeftWheels, -Object().Right());
    throwOff(RightWheels, Object().Right());
}

void DestroyedCar::DeInitWithDelay(float delay) {
    StartRoutine(DeInitLater(delay));
}

Routine DestroyedCar::DeInitLater(float delay) {
    co_await Seconds(delay);
    for (const StartedTranform& rest : startedTranforms) {
        rest.Object->SetParent(Object());
        rest.Object->SetLocalPose(rest.LocalPosition, rest.LocalRotation);
    }
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::Vehicle
