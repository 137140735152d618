#include "game/combat/combos/DefenceBurstCombo.h"

#include "game/player/body/Player.h"

using namespace Engine;

void DefenceBurstCombo::AddStackEffect() {
    // Read with the first stack, so that upgrades bought since the last buff survive this one.
    if (!player) {
        player = Hero();
        originalDefence = player->Defence;
    }
    player->Defence = originalDefence + DefencePerStack * static_cast<float>(currStacks);
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (player) player->Defence = originalDefence;
    player = nullptr;
}
