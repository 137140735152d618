/*
 * Counts down the time of one quest at a time, shows it as minutes and seconds, and reports the
 * quest as failed when it runs out. StartCountdown sets the state that EachStep then lowers, and
 * EndCountdown clears it, whether the time ran out or the quest was cancelled. UpdateDisplayedTime
 * touches the label only when the visible digits change.
 */
#include "game/quests/views/QwestTimerManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/Label.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/ui/hud/MessageType.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

Ref<QwestTimerManager> QwestTimerManager::Instance() {
    if (!instance) throw std::runtime_error("Qwest Timer Manager not found!");
    return instance;
}

void QwestTimerManager::StartCountdown(float timerValue, std::shared_ptr<Qwest> qwest) {
    // The maximum stays at this starting value when time is added later, so percentage bonuses do
    // not compound.
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = std::move(qwest);
    UpdateDisplayedTime();
    TimerText->Object().SetActive(true);
}

void QwestTimerManager::AddAdditionalTime(float value) {
    currentTimerValue += value;
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    // The argument is a fraction, not a number out of 100: with a maximum of 120, 0.25 adds 30
    // seconds.
    AddAdditionalTime(maxTimerValue * procent);
    AnnounceAddedTime(maxTimerValue * procent);
}

void QwestTimerManager::AnnounceAddedTime(float seconds) {
    // Fractions are cut off, so 7.5 seconds are announced as 7.
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::AddQuestTime,
                                                     std::to_string(Math::TruncateToInt(seconds)));
}

void QwestTimerManager::WhenAwake() {
    instance = this;
}

void QwestTimerManager::EachStep() {
    if (!countdown) return;
    // The step that uses up the time still draws 00:00; the failure follows on the next step, so
    // time added in between saves the quest.
    if (currentTimerValue > 0) {
        currentTimerValue -= Time::Delta();
        UpdateDisplayedTime();
    } else {
        // Must come before EndCountdown, which drops currentQwest.
        GameEventManager::Instance()->QwestFailed(currentQwest);
        EndCountdown();
    }
}

void QwestTimerManager::QwestCanceled(std::shared_ptr<Qwest> qwest) {
    // Cancelling some other quest leaves the running countdown alone.
    if (qwest == currentQwest) EndCountdown();
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    currentQwest = nullptr;
    currentTimerValue = displayedMin = displayedSec = 0.0f;
    TimerText->Text.clear();
    TimerText->Object().SetActive(false);
}

void QwestTimerManager::UpdateDisplayedTime() {
    // The last subtraction can go below zero, and the clamp keeps a negative time off the label.
    const float left = std::max(currentTimerValue, 0.0f);
    // 125.7 seconds give 2 minutes and 5 seconds, shown as 02:05.
    const float minutes = std::floor(left / 60);
    const float seconds = std::floor(std::fmod(left, 60.0f));
    if (minutes == displayedMin && seconds == displayedSec) return;
    displayedMin = minutes;
    displayedSec = seconds;
    TimerText->Text = fmt::format("{:02.0f}:{:02.0f}", minutes, seconds);
}

}  // namespace Game::GlobalComponent::Qwest
