/*
 * Compares the hero's squared speed with two squared limits each frame. Below the lower one the
 * lines and their camera are off; above it the lines move along z with speed and shake at random.
 */
#include "game/combat/screen/SpeedEffect.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"

using namespace Engine;

namespace {

/// 0 while the hero is away.
float SquaredHeroSpeed() {
    const auto manager = Game::Character::CharacterController::PlayerManager::Instance();
    if (!manager || !manager->Player || !manager->Player->Object().IsActiveInScene()) return 0;
    // A body that a capsule carries has no speed of its own.
    const auto body = manager->Player->rigidbody;
    const auto mover = manager->AnimationController;
    // The faster of the two sources counts, and one that is absent counts as 0.
    return std::max(body ? body->Velocity().SqrLength() : 0.0f, mover ? mover->Velocity().SqrLength() : 0.0f);
}

}  // namespace

void SpeedEffect::WhenStarted() {
    // Squared once here, so changing the limits later has no effect.
    velForMaxEffectSqr = Math::Square(velocityForMaxEffect);
    velForEnableEffectSqr = Math::Square(velocityForEnableEffect);
}

void SpeedEffect::EachFrame() {
    currentPlayerVelSqr = SquaredHeroSpeed();
    const bool shown = currentPlayerVelSqr > velForEnableEffectSqr;
    m_RootLines->SetActive(shown);
    if (m_SpeedEffectCamera) m_SpeedEffectCamera->SetEnabled(shown);
    if (!shown) return;

    // Linear in the square of the speed: with limits of 5 and 20, a speed of 10 gives (100 - 25) /
    // (400 - 25) = 0.2, and z = -7.2 between -8 and -4.
    const float strength = Math::InverseLerp(velForEnableEffectSqr, velForMaxEffectSqr, currentPlayerVelSqr);
    m_RootLines->SetLocalPosition(m_RootLines->LocalPosition().WithZ(Math::Lerp(minZPos, maxZPos, strength)));
    // Each shake is taken from a fixed base, so the lines don't drift.
    m_RootLines->SetEuler({0, 0, Random::Range(-deltaRot, deltaRot)});
    for (const auto& line : lines)
        line->SetLocalPosition(line->LocalPosition().WithZ(lineLocalZPos + Random::Range(-deltaZ, deltaZ)));
}
