#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Game::Traffic {

/// A signal that runs back and forth through its colours on a clock that all signals share.
class TrafficLight : public Engine::Component {
public:
    enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0;  ///< Seconds.
        std::vector<Engine::Ref<Engine::SceneObject>> Objects;
    };

    static inline bool IsDebug = false;

    bool RedFirst = false;
    std::vector<LightObjects> LightAndObjects;  ///< Red, yellow, green.

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    void ActivateLight(TrafficLightColor color);
    void NextSignal();
    int CalculateNextLightIndex() const;
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                            bool& isRedPhase) const;
    void SetLightObjectsStatus(TrafficLightColor color, bool on);
    void SetLightObjectsStatus(TrafficLightColor color, bool on, float& signalLength);

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachStep() override;

private:
    TrafficLightColor currentTrafficLight = TrafficLightColor::None;
    float lastSignalChangeTime = 0;
    float currentSignalLength = 0;
    float cycleTime = 0;
    bool redPhase = false;  ///< Running from red towards green.
};

}  // namespace Game::Traffic
