#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::GlobalComponent {

/// Base of the timed tests that score the device, normally from 0 to 100.
class PerformanceTest : public Engine::Component {
public:
    using CalcOfResults = Engine::Event<float, Engine::Ref<PerformanceTest>>;

    static constexpr float FullScore = 100.0f;

    bool IsEnd = false;
    bool IsNotReturnResults = false;  ///< The score does not count.
    float DetectingTime = 0.0f;       ///< Seconds.
    float Result = 0.0f;
    CalcOfResults EndTestingEvent;

    virtual void Init() = 0;
    virtual float GetResult() const { return Result; }
    virtual void EndTesting() = 0;
    void CallEndTestingEvent(float result, Engine::Ref<PerformanceTest> test);
};

}  // namespace Game::GlobalComponent
