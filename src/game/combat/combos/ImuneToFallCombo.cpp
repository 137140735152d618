/*
 * Each stack switches the chosen immunities on for the hero and counts the calls; clearing replays
 * those counts as switch-offs on the same hero, then forgets him, so the next stack asks Hero()
 * again.
 */
#include "game/combat/combos/ImuneToFallCombo.h"

#include "game/player/body/Player.h"

using namespace Engine;

void ImuneToFallCombo::AddStackEffect() {
    if (!player) player = Hero();
    if (CollisionInvul) {
        player->SetRDCollInvul(true);
        ++addedCollisionInvul;
    }
    if (ExplosionInvul) {
        player->SetRDExpInvul(true);
        ++addedExplosionInvul;
    }
}

void ImuneToFallCombo::ClearStacksEffects() {
    if (player) {
        for (int count = 0; count < addedCollisionInvul; ++count) player->SetRDCollInvul(false);
        for (int count = 0; count < addedExplosionInvul; ++count) player->SetRDExpInvul(false);
    }
    addedCollisionInvul = addedExplosionInvul = 0;
    player = nullptr;
}
