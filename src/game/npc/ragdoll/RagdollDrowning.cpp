/*
 * Keeps a body floating by steering its hips towards the water height in every step. Init must
 * come first, and again after each disabling, because that clears isInit. Once the player check in
 * EachStep fails, the component goes back to the pool.
 */
#include "game/npc/ragdoll/RagdollDrowning.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/body/PlayerManager.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::GlobalComponent::PoolManager;

void RagdollDrowning::Init(Ref<SceneObject> hipsBone, float height) {
    isInit = true;
    waterHight = height;
    hips = hipsBone->GetComponent<RigidBody>();
    // Stops the fall, so the body doesn't plunge on with the speed it had.
    hips->SetVelocity({});
}

void RagdollDrowning::EachStep() {
    if (!isInit) return;
    if (!PlayerManager::Instance()->OnPlayerSignline(Ref<SceneObject>(Object()))) {
        PoolManager::Instance()->ReturnToPool(this);
        return;
    }
    const Vec3 position = hips->Position();
    const Vec3 velocity = hips->Velocity();
    const auto drift = [](float speed) { return Math::Clamp(speed, -ClampVelocity, ClampVelocity); };
    // The force grows with depth and turns downwards above the surface: half a metre under gives
    // 1100 * 0.5 = 550 up.
    hips->AddForce(Vec3::Up * FloatingForce * (waterHight - position.y));
    hips->SetVelocity({drift(velocity.x), velocity.y, drift(velocity.z)});
    hips->SetAngularVelocity(hips->AngularVelocity().Flat());
    // Closes a share of the gap equal to the step time: with a step of 0.02 s, 2 percent of what
    // is left.
    hips->SetPosition(position.WithY(Math::Lerp(position.y, waterHight, Time::Delta())));
}

}  // namespace Game::Enemy
