#pragma once

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

/// A bare periodic chance of a spontaneous quest.
class questTimer : public Engine::Component {
public:
    float probability = 0.0f;
    float timeBeforQuestRun = 0.0f;  ///< Seconds.

    void WhenStarted() override;
    void EachFrame() override;

private:
    float timerTime = 0.0f;
};

}  // namespace Game::GlobalComponent::Qwest
