/*
 * Holds one pending call: Call stores the action and opens the panel, then an answer, a refusal or
 * the timer ends it.
 */
#include "game/quests/views/PhonePanel.h"

#include <utility>

#include "engine/core/Time.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

void PhonePanel::Call(std::function<void()> actionOnAnswer, float callTime) {
    answerAction = std::move(actionOnAnswer);
    timer = callTime;
    Object().SetActive(true);
}

void PhonePanel::AnswerCall() {
    // Taken out before it runs, so answering twice runs it once.
    if (const auto action = std::exchange(answerAction, nullptr)) action();
    ClosePanel();
}

void PhonePanel::CancelCall() {
    ClosePanel();
    answerAction = nullptr;
}

void PhonePanel::ClosePanel() {
    Object().SetActive(false);
}

void PhonePanel::EachFrame() {
    // Running out of time counts as a refusal, and the action is dropped.
    if (timer <= 0) return CancelCall();
    timer -= Time::Delta();
}

}  // namespace Game::GlobalComponent::Qwest
