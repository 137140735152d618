/*
 * Gathers the emitters under its object once on waking, then poses that object and plays them for
 * each shot.
 */
#include "game/combat/shots/ShotEmitter.h"

#include "engine/render/ParticleEmitter.h"

using namespace Engine;

namespace Game::Weapons {

void ShotEmitter::WhenAwake() {
    emmiters = GetComponentsInChildren<ParticleEmitter>();
}

void ShotEmitter::Emit(Vec3 position, Vec3 direction) {
    Object().SetPose(position, Quat::LookRotation(direction));
    // The list already includes nested emitters, so playing children as well would start them
    // repeatedly.
    for (const auto& emitter : emmiters) emitter->Play(WithChildren::No);
}

}  // namespace Game::Weapons
