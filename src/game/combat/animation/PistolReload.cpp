/*
 * Responds to named clip events by moving the magazine object from its parent to the left hand and
 * back. ReloadStart has to record the resting parent and pose before PickAmmo changes them,
 * because ReturnPistol restores from that record.
 */
#include "game/combat/animation/PistolReload.h"

#include "engine/animation/Animator.h"
#include "game/player/hero/KrCharacter.h"

using namespace Engine;

namespace Kr::Sc {

void PistolReload::WhenClipEvent(const std::string& name, const std::string& /*argument*/) {
    if (name == "ReloadStart") ReloadStart();
    if (name == "PickAmmo") PickAmmo();
    if (name == "ReturnPistol") ReturnPistol();
}

void PistolReload::ReloadStart() {
    // A reload that starts over finds the magazine in the hand.
    ReturnPistol();
    cachePos = ammoObject->LocalPosition();
    cacheRot = ammoObject->LocalEuler();
    cacheParent = ammoObject->Parent();
}

void PistolReload::PickAmmo() {
    const auto hero = GetComponentInParent<Scripts::KrCharacter>();
    const auto hand = hero ? hero->MainAnimator->Bone(HumanBone::LeftHand) : nullptr;
    if (!hand) return;
    ammoObject->SetParent(hand);
    ammoObject->SetLocalPosition(posLeftHand);
}

void PistolReload::ReturnPistol() {
    // Without a recorded parent no reload has begun, so disabling the component before the first
    // one moves nothing.
    if (!cacheParent || !ammoObject) return;
    ammoObject->SetParent(cacheParent);
    ammoObject->SetLocalPose(cachePos, Quat::FromEuler(cacheRot));
}

}  // namespace Kr::Sc
