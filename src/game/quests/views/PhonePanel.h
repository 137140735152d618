#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

/// An incoming call that the player may answer for a while.
class PhonePanel : public Engine::Component {
public:
    static constexpr float DefaultCallTime = 10.0f;  ///< Seconds.

    void Call(std::function<void()> actionOnAnswer, float callTime = DefaultCallTime);
    void AnswerCall();
    void CancelCall();
    void ClosePanel();

    void EachFrame() override;

private:
    std::function<void()> answerAction;
    float timer = 0.0f;
};

}  // namespace Game::GlobalComponent::Qwest
