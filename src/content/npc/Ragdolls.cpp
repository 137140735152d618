/*
 * Makes the templates for a fallen body and for what gets it up again, and keeps both kinds
 * through Remembered, so that they are shared between callers.
 */
#include "content/npc/Ragdolls.h"

#include "content/combat/Remembered.h"
#include "content/people/Graphs.h"
#include "content/people/Person.h"
#include "content/people/Ragdoll.h"
#include "content/world/WorldLayers.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"

namespace Content {

using namespace Engine;

Ref<SceneObject> RagdollTemplate(const People::Looks& looks) {
    // The key is the name alone, so looks that differ in build or colour still need different
    // names to get bodies of their own.
    return Remembered(looks.Name, [&] {
        const auto ragdoll = SceneObject::CreateTemplate(looks.Name + " ragdoll");
        People::BuildPerson(ragdoll, looks);
        People::AddRagdoll(ragdoll, Layer::SmallDynamic);
        People::AddHumanAnimator(ragdoll);
        return ragdoll;
    });
}

Ref<SceneObject> WakerTemplate(Game::Character::CharacterController::HitEffectType effect) {
    return Remembered(effect, [effect] {
        const auto root = SceneObject::CreateTemplate("Waker");
        root->AddComponent<Game::Enemy::RagdollStatus>()->HitEffect = effect;
        const auto waker = root->AddComponent<Game::Enemy::RagdollWakeUper>();
        waker->RayLayerMask = Mask::Ground;
        waker->WakeUpAnimController =
            People::AddHumanAnimator(SceneObject::CreateTemplate("Getting up"), People::GetUpGraph());
        // The blend takes up part of the getting-up time, so it is subtracted: 2 s with a blend of
        // 0.5 s would leave 1.5 s. There is one animation, hence one length for back and chest.
        waker->WakeUpFromBackAnimationLength = waker->WakeUpFromChestAnimLength =
            People::GetUpSeconds() - waker->BlendTime;
        return root;
    });
}

}  // namespace Content
