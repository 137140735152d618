/*
 * Blasts once, as soon as Init has scaled the damage; the object then stays until its lifetime
 * ends.
 */
#include "game/quests/boss/attacks/SmashShot.h"

namespace Game::Mission::Boss {

using namespace Engine;

void SmashShot::WhenStarted() {
    Destroy(Object(), m_MaxLifeTime);
}

void SmashShot::Init(float damageMul, Ref<BossManager> /*manager*/) {
    m_Damage *= damageMul;
    Cast();
}

void SmashShot::Cast() {
    Blast(dmgType, m_Damage, m_ExplosionRadius);
}

}  // namespace Game::Mission::Boss
