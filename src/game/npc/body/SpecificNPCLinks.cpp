/*
 * Finds a character's animator and hand bones on first use and keeps them for later calls.
 */
#include "game/npc/body/SpecificNPCLinks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "game/npc/body/HumanoidNPC.h"

namespace Game::Enemy {

using namespace Engine;

Ref<Engine::Animator> SpecificNPCLinks::Animator() {
    // Inactive objects are searched too, so the lookup also works while the character is switched
    // off.
    if (!_animator) _animator = GetComponentInParent<HumanoidNPC>(Inactive::Include)->NPCAnimator;
    return _animator;
}

Ref<SceneObject> SpecificNPCLinks::LeftHand() {
    if (!_LeftHand) _LeftHand = Animator()->Bone(HumanBone::LeftHand);
    return _LeftHand;
}

Ref<SceneObject> SpecificNPCLinks::RightHand() {
    if (!_RightHand) _RightHand = Animator()->Bone(HumanBone::RightHand);
    return _RightHand;
}

}  // namespace Game::Enemy
