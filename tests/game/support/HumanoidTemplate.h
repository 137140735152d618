#pragma once

#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/brains/SimpleHumanoidController.h"

namespace Testing {

/// Makes `body`, a template that the pool copies, into a person with what every body has: a status with a ragdoll,
/// an animator, a rigid body, a model with its links, and a plain brain for each kind in `brains`. It is left inactive,
/// as templates are.
inline Engine::Ref<Game::Enemy::HumanoidNPC> MakeHumanoidTemplate(
    Engine::Ref<Engine::SceneObject> body, std::initializer_list<Game::Enemy::BaseNPC::NPCControllerType> brains) {
    using namespace Engine;
    body->SetActive(false);
    const auto npc = body->AddComponent<Game::Enemy::HumanoidNPC>();
    const auto status = body->AddComponent<Game::Enemy::HumanoidStatusNPC>();
    status->Ragdoll = SceneObject::CreateTemplate("Ragdoll");
    npc->StatusNpc = status;
    npc->NPCAnimator = body->AddComponent<Animator>();
    npc->NPCRigidbody = body->AddComponent<RigidBody>();
    npc->RootModel = body->AddChild("Model");
    npc->SpecificNpcLinks = npc->RootModel->AddComponent<Game::Enemy::SpecificNPCLinks>();
    for (const auto kind : brains) {
        npc->Controllers.push_back(
            {kind, SceneObject::CreateTemplate("Brain")->AddComponent<Game::Enemy::SimpleHumanoidController>(),
             nullptr});
    }
    return npc;
}

}  // namespace Testing
