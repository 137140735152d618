/*
 * Shows or hides an NPC's model and fits his physics, sensor and talking object to his distance.
 * Visible and Invisible are the ways in, and they check NPC() and Optimizer() first because the
 * private helpers use the cached fields directly. References are looked up on first use, and a
 * search that found nothing is repeated the next time.
 */
#include "game/city/culling/NPCOptimize.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LodGroup.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/body/TalkingObject.h"
#include "game/npc/sensors/DummyNPCSensor.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::HumanoidNPC;

Ref<HumanoidNPC> NPCOptimize::NPC() {
    if (!_npc) _npc = GetComponentInParent<HumanoidNPC>();
    return _npc;
}

Ref<LodGroup> NPCOptimize::LOD() {
    if (!lod) lod = NPC()->SpecificNpcLinks->GetComponentInChildren<LodGroup>(Inactive::Include);
    return lod;
}

Ref<Culvane::Optimizer> NPCOptimize::Optimizer() {
    if (!_optimizer) _optimizer = GetComponent<Culvane::Optimizer>();
    return _optimizer;
}

void NPCOptimize::Visible() {
    if (!NPC() || !Optimizer()) return;
    // Under any brain, as he may have been hidden under another one.
    ShowModel(true);
    if (IsPedestrian()) FitToDistance();
}

void NPCOptimize::Invisible() {
    // An NPC under any other controller is left whole when he goes out of sight.
    if (!NPC() || !Optimizer() || !IsPedestrian()) return;
    ShowModel(false);
    FitToDistance();
}

bool NPCOptimize::IsPedestrian() const {
    return _npc->CurrentControllerType() == HumanoidNPC::NPCControllerType::Pedestrian;
}

void NPCOptimize::ShowModel(bool shown) {
    // LOD() fills the field, so lod can be used directly after the test.
    if (LOD()) lod->Object().SetActive(shown);
    // The first collider is the one that he stands on.
    const auto& colliders = _npc->SpecificNpcLinks->ModelColliders;
    for (std::size_t index = 1; index < colliders.size(); ++index) {
        if (colliders[index]) colliders[index]->SetEnabled(shown);
    }
}

void NPCOptimize::FitToDistance() {
    // Only a distance of exactly 0 counts as near.
    const bool isNear = _optimizer->GetDistance() == 0;
    RigidBody& body = *_npc->NPCRigidbody;
    // A far body is always kinematic, while a near one follows its default. Gravity is then the
    // opposite: a near body with a default of false is moved by physics and falls, and a far one
    // does neither.
    body.SetKinematic(!isNear || _npc->DefaultKinematic());
    body.SetUsesGravity(!body.IsKinematic());

    if (!frontTrigger) frontTrigger = _npc->GetComponentInChildren<Game::Enemy::DummyNPCSensor>(Inactive::Include);
    if (!talkingObject) talkingObject = _npc->GetComponentInChildren<Game::Enemy::TalkingObject>(Inactive::Include);
    if (frontTrigger) frontTrigger->Object().SetActive(isNear);
    if (talkingObject) talkingObject->Object().SetActive(isNear);
}

}  // namespace Kr::Scripts
