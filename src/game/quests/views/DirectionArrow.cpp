/*
 * Moves the arrow to the player or the driven vehicle and turns it towards the marked quest's
 * target, step by step. Each position is an anchor plus a bob along the arrow's forward axis.
 */
#include "game/quests/views/DirectionArrow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::PlayerManager;

namespace Game::GlobalComponent::Qwest {

void DirectionArrow::WhenStarted() {
    RefreshShift(PlayerManager::Instance()->Player->NPCShootVectorOffset());
}

void DirectionArrow::EachStep() {
    const auto qwest = GameEventManager::Instance()->MarkedQwest;
    const Ref<SceneObject> target = qwest ? qwest->GetQwestTarget() : nullptr;
    // The arrow keeps running while there is nothing to point at, so that the next job's target brings it back.
    ShowModel(target != nullptr);
    if (!target) return;

    // The bob swings between -0.3 and 0.3. It uses the facing left by the previous step, as LookAt
    // comes after the move.
    Object().SetPosition(NextPosition(Object().Forward() * (std::cos(animValue) * AmpValue)));
    Object().LookAt(target->Position());
    animValue += AnimSpeed;
    // Cosine is equal at both ends, so the wrap causes no visible jump. At the default 0.4 a step,
    // a full swing takes about 16 steps.
    if (animValue > Math::Pi) animValue = -Math::Pi;
}

// Only the children are switched, since deactivating the arrow's own object would stop EachStep
// from bringing it back.
void DirectionArrow::ShowModel(bool shown) {
    for (const auto& part : Object().Children())
        if (part->IsActive() != shown) part->SetActive(shown);
}

Vec3 DirectionArrow::NextPosition(Vec3 bob) const {
    constexpr float RagdollFollowRate = 5.0f;  // Per second.
    if (const auto interactions = PlayerInteractionsManager::Instance(); interactions->IsDrivingAVehicle()) {
        const auto vehicle = interactions->LastDrivableVehicle();
        return vehicle->Object().PointToWorld(vehicle->VehicleSpecificPrefab->ArrowPosOffset) + bob;
    }
    const auto player = PlayerManager::Instance()->Player;
    if (const auto hips = player->GetRagdollHips())
        return Vec3::Lerp(Object().Position(), hips->Position() + Shift + bob, Time::Delta() * RagdollFollowRate);
    return player->Object().Position() + currShift + bob;
}

}  // namespace Game::GlobalComponent::Qwest
