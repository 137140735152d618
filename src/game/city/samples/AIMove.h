#pragma once

#include "engine/core/Component.h"

namespace Culvane::Example {

/// Wanders about the spot where it started.
class AIMove : public Engine::Component {
public:
    static constexpr float Range = 3;  ///< Metres.
    static constexpr float Speed = 5;  ///< Metres per second.

    /// Seconds between steps.
    float DelayTime() const { return delayTime; }
    void SetDelayTime(float seconds) { delayTime = seconds; }

    /// Takes one frame's step, and tells whether it has arrived.
    static bool StepTowards(Engine::SceneObject& walker, Engine::Vec3 goal, float deltaTime);
    static Engine::Vec3 RandomOffset();

    void WhenStarted() override;
    void EachFrame() override;

private:
    Engine::Vec3 startPosition;
    Engine::Vec3 target;
    float delayTime = 0;
    float waited = 0;
};

}  // namespace Culvane::Example
