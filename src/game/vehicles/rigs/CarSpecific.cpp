/*
 * Paints a car's rig when it is set up and puts its animated parts back in place when it is
 * released. The pose comes from the prefab that the pool holds for this object, so a reused car
 * doesn't keep its last pose.
 */
#include "game/vehicles/rigs/CarSpecific.h"

#include "engine/animation/Animator.h"
#include "game/foundation/library/Utils.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::Utils;

void CarSpecific::Init() {
    if (m_Renderers.empty()) return;
    if (const auto vehicle = PlayerInteractionsManager::Instance()->LastDrivableVehicle())
        vehicle->ChangeColor(m_Renderers);
}

void CarSpecific::DeInit() {
    const auto prefab = PoolManager::Instance()->PrefabOf(this);
    const auto original = prefab ? prefab->GetComponent<CarSpecific>() : nullptr;
    // Without a known prefab or an animator the pose is left as it is.
    if (original && CarAnimator) Utils::CopyTransforms(original->CarAnimator->Object(), CarAnimator->Object());
}

}  // namespace Game::Vehicle
