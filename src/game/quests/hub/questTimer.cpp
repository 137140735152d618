/*
 * Counts down one period after another and, at the end of each, draws whether to start a
 * spontaneous quest; once one starts, the timer destroys its own object.
 */
#include "game/quests/hub/questTimer.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/StartSpontaiousQuest.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

void questTimer::WhenStarted() {
    probability = StartSpontaiousQuest::Instance()->probability;
    timeBeforQuestRun = StartSpontaiousQuest::Instance()->timeBeforQuestRun;
    timerTime = timeBeforQuestRun;
}

void questTimer::EachFrame() {
    timerTime -= Time::Delta();
    if (timerTime >= 0) return;
    // Reset before the draw, so a failed attempt waits a full period.
    timerTime = timeBeforQuestRun;
    const auto hub = GameEventManager::Instance();
    // The draw comes first, so a period uses up one number even during a timed quest.
    if (StartSpontaiousQuest::Dice().Value() <= probability && !hub->TimeQwestActive() &&
        hub->TryStartSpontaiousQuest())
        Destroy(Object());
}

}  // namespace Game::GlobalComponent::Qwest
