/*
 * Moves the one shared object to the hit point, then has each listed emitter release countEmit
 * particles there.
 */
#include "game/combat/shots/BaseHitEffect.h"

#include "engine/render/ParticleEmitter.h"

using namespace Engine;

namespace Game::Character::Extras {

void BaseHitEffect::Emit(Vec3 position) {
    Object().SetPosition(position);
    for (const auto& emitter : m_Particles) emitter->Emit(countEmit);
}

}  // namespace Game::Character::Extras
