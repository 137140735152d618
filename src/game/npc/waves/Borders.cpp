/*
 * Shows the barrier children while the wave event reports Process and hides them on the other
 * states; enabling also hides them until the next report arrives.
 */
#include "game/npc/waves/Borders.h"

#include "game/npc/waves/BeatingWaveState.h"
#include "game/npc/waves/WaveManager.h"

namespace Game::NPCsWave {

void Borders::WhenEnabled() {
    WaveManager::OnBeatingWaveStateChanged.Add(
        this, [this](BeatingWaveState state, float /*time*/) { Show(state == BeatingWaveState::Process); });
    Show(false);
}

void Borders::WhenDisabled() {
    WaveManager::OnBeatingWaveStateChanged.RemoveAll(this);
}

void Borders::Show(bool shown) {
    for (const auto& barrier : Object().Children()) barrier->SetActive(shown);
}

}  // namespace Game::NPCsWave
