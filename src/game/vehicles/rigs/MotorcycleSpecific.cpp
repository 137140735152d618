/*
 * Ties the main character's limbs to the grips of a motorbike, or frees them, as bone weights
 * arrive. Each call handles one bone by name, and an unknown name changes nothing.
 */
#include "game/vehicles/rigs/MotorcycleSpecific.h"

#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/ik/InteractionSystem.h"

namespace Game::Vehicle {

using namespace Engine;
using Kr::Scripts::GlobalVariables;

void MotorcycleSpecific::OnIKHumanBone(const std::string& bone, float value) {
    constexpr float LeastWeight = 0.01f;
    const auto limbs = GlobalVariables::Instance()->MainCharacter()->GetComponentInChildren<Ik::InteractionSystem>();
    if (!limbs) return;
    const auto reach = [&](Ik::Effector limb, Ref<Ik::InteractionObject> grip) {
        // The comparison is strict: a weight of 0.02 takes the grip, while 0.01 or 0 lets it go.
        if (value > LeastWeight) {
            limbs->StartInteraction(limb, grip, false);
        } else {
            limbs->StopInteraction(limb);
        }
    };
    if (bone == "LeftHand") reach(Ik::Effector::LeftHand, leftHand);
    if (bone == "RightHand") reach(Ik::Effector::RightHand, rightHand);
    if (bone == "LeftFoot") reach(Ik::Effector::LeftFoot, leftFoot);
    if (bone == "RightFoot") reach(Ik::Effector::RightFoot, righFoot);
}

}  // namespace Game::Vehicle
