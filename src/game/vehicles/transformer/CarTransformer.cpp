/*
 * Gives a car the kill reward, health and defence of the robot prefab it stands for, unless a
 * robot inside it already shares its health.
 */
#include "game/vehicles/transformer/CarTransformer.h"

#include "game/player/damage/HitEntity.h"
#include "game/player/stats/SharedStat.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/transformer/Transformer.h"

using namespace Engine;
using namespace Game::Vehicle;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Stats::SharedStat;

void CarTransformer::WhenStarted() {
    const auto status = GetComponentInChildren<VehicleStatus>();
    const auto model = NPCRobotPrefab->GetComponent<HitEntity>();
    status->ExperienceForAKill = model->ExperienceForAKill;

    const auto robot = GetComponentInChildren<Transformer>(Inactive::Include);
    // Compares addresses, not amounts: the same stat object means Transformer::BecomeCar has
    // linked the two, and replacing it would break that link.
    if (robot && &*robot->GetComponent<HitEntity>()->Health == &*status->Health) return;
    status->Health.ShareWith(SharedStat(model->Health));
    status->Health->Setup();
    status->Defence.Set(model->Defence);
}
