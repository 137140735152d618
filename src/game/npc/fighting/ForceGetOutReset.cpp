/*
 * Lowers the flag once per entry into the state group, past nine tenths of the clip;
 * WhenGroupEnters arms it again.
 */
#include "game/npc/fighting/ForceGetOutReset.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

namespace Game::Enemy {

using namespace Engine;

namespace {

constexpr float NearlyOver = 0.9f;

}  // namespace

void ForceGetOutReset::WhileInState(Ref<Animator> animator, const StateInfo& state) {
    if (reseted || state.NormalizedTime <= NearlyOver) return;
    animator->SetBool("ForceGet", false);
    reseted = true;
}

}  // namespace Game::Enemy
