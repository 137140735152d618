/*
 * Looks the weapon controller up from animator to body to brain, and keeps it until that brain
 * goes back to the pool.
 */
#include "game/npc/fighting/NPCAttackAssistant.h"

#include "engine/animation/Animator.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"

namespace Game::Enemy {

using namespace Engine;
using Game::GlobalComponent::PoolManager;

void NPCAttackAssistant::WeaponControllerInitialize(Ref<Animator> animator) {
    if (weaponController) return;
    const auto body = animator->GetComponent<BaseNPC>();
    const auto fighter = body ? body->CurrentController().As<SmartHumanoidController>() : nullptr;
    if (!fighter) return;
    weaponController = fighter->WeaponController;
    // A pooled brain moves on to other bodies, so the reference is dropped then and the next call
    // looks it up afresh.
    PoolManager::Instance()->AddBeforeReturnEvent(
        fighter, Guarded(this, [this](Ref<SceneObject>) { weaponController = nullptr; }));
}

}  // namespace Game::Enemy
