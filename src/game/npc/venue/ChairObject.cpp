/*
 * Fills the active seats with random guests from the pool when enabled, and returns those guests
 * when disabled. Seat poses a guest and hooks two events: a hit leads to StandUp, and a return to
 * the pool leads to ForgetGuest. spawnedHuman lists the guests that this chair still has to give
 * back.
 */
#include "game/npc/venue/ChairObject.h"

#include <utility>

#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/venue/RandomAnimation.h"
#include "game/player/posing/CharacterHipIK.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidNPC;
using Game::GlobalComponent::PoolManager;

void ChairObject::WhenEnabled() {
    for (const SitObject& seat : sitObjects) {
        if (seat.active && !seat.npcSit.empty()) Seat(seat);
    }
}

void ChairObject::Seat(const SitObject& seat) {
    const Ref<SceneObject> guest =
        PoolManager::Instance()->GetFromPool(Random::Pick(seat.npcSit), seat.sitPoint->Position(), Object().Rotation());
    if (!guest) return;  // The seat stays empty.
    spawnedHuman.push_back(guest);
    const auto body = guest->GetComponent<HumanoidNPC>();
    body->Init();
    body->ChangeController(BaseNPC::NPCControllerType::Simple);

    const auto hips = guest->GetOrAddComponent<CharacterHipIK>();
    hips->targetPoint = seat.sitPoint;
    hips->ForceUpdate();
    // One forced update puts the hips on the seat; after that the component is not needed and
    // stays off.
    hips->SetEnabled(false);
    body->SetDefaultKinematic(true);
    body->NPCRigidbody->SetKinematic(true);

    const auto animation = guest->GetOrAddComponent<RandomAnimation>();
    animation->clips = seat.animations;
    // A reused guest may already be playing older clips, so playback is restarted with those of
    // this seat.
    animation->Stop();
    animation->Play();
    // A guest who is hit turns fighter and leaves the seat, so he must not go on sitting in the air.
    body->StatusNpc->OnHitEvent.Add(this, [this, guest](Ref<HitEntity>) { StandUp(guest); });
    PoolManager::Instance()->AddBeforeReturnEvent(guest, this, &ChairObject::ForgetGuest);
}

// Runs at the first hit only, as it removes its own handler. The guest stays in spawnedHuman and
// is still returned when the chair is disabled.
void ChairObject::StandUp(Ref<SceneObject> guest) {
    const auto body = guest->GetComponent<HumanoidNPC>();
    body->StatusNpc->OnHitEvent.RemoveAll(this);
    body->SetDefaultKinematic(false);
    if (const auto animation = guest->GetComponent<RandomAnimation>()) animation->Stop();
}

void ChairObject::ForgetGuest(Ref<SceneObject> guest) {
    RemoveFirst(spawnedHuman, guest);
    if (const auto body = guest->GetComponent<HumanoidNPC>()) body->StatusNpc->OnHitEvent.RemoveAll(this);
}

void ChairObject::WhenDisabled() {
    // The list is emptied before the loop because each return calls ForgetGuest, which would
    // otherwise erase from the vector being walked.
    const auto guests = std::exchange(spawnedHuman, {});
    const auto pool = PoolManager::InstanceRaw();
    // During shutdown the pool may already be gone, so the guests are just dropped from the list.
    if (quiting || !pool) return;
    for (const auto& guest : guests) pool->ReturnToPool(guest);
}

}  // namespace Kr::Scripts
