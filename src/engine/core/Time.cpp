#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {

/// A longer frame slows the game down instead of piling up physics steps.
constexpr float LongestFrame = 0.1f;
constexpr float ShortestStep = 0.001f;
/// Keeps a step that is as long as the frame from slipping a frame through rounding.
constexpr double StepSlack = 1e-6;

}  // namespace

void Time::SetStepLength(float seconds) {
    stepLength = std::max(ShortestStep, seconds);
}

void Time::SetScale(float value) {
    scale = std::max(0.0f, value);
}

void Time::BeginFrame(float realSeconds) {
    ++frameCount;
    realDelta = realSeconds;
    realNow += realSeconds;
    delta = held ? 0 : std::min(realSeconds, LongestFrame) * scale;
    now += delta;
}

bool Time::BeginStepIfDue() {
    inStep = delta > 0 && stepNow + stepLength <= now + StepSlack;
    if (inStep) {
        stepNow += stepLength;
        ++stepCount;
    }
    return inStep;
}

}  // namespace Engine
