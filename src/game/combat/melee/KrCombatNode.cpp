/*
 * Hangs this object on the animator's object or one of its bones at start. Both lookups are
 * cached, and one that finds nothing is tried again on the next call.
 */
#include "game/combat/melee/KrCombatNode.h"

#include "engine/animation/Animator.h"
#include "game/player/body/Player.h"

using namespace Engine;

namespace Kr::Scripts {

void KrCombatNode::WhenStarted() {
    const auto followed = BoneFollow();
    if (!followed) return;
    Object().SetParent(followed);
    // The offset is relative to the new parent, so parenting comes first.
    Object().SetLocalPose(offsetPosition, Quat::FromEuler(offsetRotation));
}

Ref<Engine::Animator> KrCombatNode::Animator() {
    if (animator) return animator;
    const auto hero = GetComponentInParent<Game::Character::CharacterController::Player>(Inactive::Include);
    if (hero) animator = hero->GetComponentInChildren<Engine::Animator>();
    return animator;
}

Ref<SceneObject> KrCombatNode::BoneFollow() {
    if (!boneFollow && Animator()) boneFollow = isRoot ? Ref<SceneObject>(animator->Object()) : animator->Bone(bone);
    return boneFollow;
}

}  // namespace Kr::Scripts
