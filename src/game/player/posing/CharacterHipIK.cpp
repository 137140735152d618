#include "game/player/posing/CharacterHipIK.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float CorrectionPeriod = 0.5f;  // Seconds.

}  // namespace

void CharacterHipIK::WhenEnabled() {
    _animator = GetComponentInChildren<Animator>();
    if (_animator) hipTransform = _animator->Bone(HumanBone::Hips);
}

void CharacterHipIK::AfterFrame() {
    if (currentTime <= CorrectionPeriod) {
        currentTime += Time::Delta();
        return;
    }
    currentTime = 0.0f;
    if (targetPoint) ForceUpdate();
}

void CharacterHipIK::ForceUpdate() {
    // The component's own object moves, so that nothing stays shifted within the model once he gets up.
    Object().Translate(targetPoint->Position() - hipTransform->Position(), Space::World);
}

}  // namespace Kr::Scripts
