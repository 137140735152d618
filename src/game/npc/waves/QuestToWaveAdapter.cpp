/*
 * Puts a yes/no offer between a quest and its attack wave. InitQuest waits a moment, then shows
 * the panel: accepting hands the wave number to WaveManager, while declining cancels the quest and
 * lifts that cancellation after delayTime seconds.
 */
#include "game/npc/waves/QuestToWaveAdapter.h"

#include <stdexcept>
#include <utility>

#include "game/npc/waves/WaveManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/ui/dialogs/UniversalYesNoPanel.h"

namespace Game::NPCsWave {

using namespace Engine;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::UI::UniversalYesNoPanel;

using GlobalComponent::Qwest::Qwest;

namespace {

constexpr float AskDelay = 0.1f;  ///< Seconds.

}  // namespace

Ref<QuestToWaveAdapter> QuestToWaveAdapter::Instance() {
    if (!instance) throw std::runtime_error("QuestToWaveAdapter is not initialized");
    return instance;
}

void QuestToWaveAdapter::InitQuest(int waveNumber, std::shared_ptr<Qwest> qwest) {
    StartRoutine(Ask(waveNumber, std::move(qwest)));
}

// The coroutine holds its own copy of the quest pointer, so the quest stays alive through the
// wait; the decline callback keeps another for Timer.
Routine QuestToWaveAdapter::Ask(int waveNumber, std::shared_ptr<Qwest> qwest) {
    co_await Seconds(AskDelay);
    const auto accept = [waveNumber] { WaveManager::Instance()->InitBeatingWave(waveNumber); };
    const auto decline = Guarded(this, [this, qwest] { StartRoutine(Timer(delayTime, qwest)); });
    UniversalYesNoPanel::Instance()->DisplayOffer("", displayText, accept, false, decline);
}

Routine QuestToWaveAdapter::Timer(int seconds, std::shared_ptr<Qwest> qwest) {
    GameEventManager::Instance()->QwestCancel(qwest);
    co_await Seconds(static_cast<float>(seconds));
    GameEventManager::Instance()->ResetQwestCancel(qwest);
}

}  // namespace Game::NPCsWave
