#pragma once

#include "game/foundation/benchmark/PerformanceTest.h"

namespace Game::GlobalComponent {

/// Scores the device by its frame rate.
class FpsTest : public PerformanceTest {
public:
    float MaxFps = 58.0f;

    void Init() override;
    void EndTesting() override;

    void EachFrame() override;

private:
    float timer = 0.0f;
    int fpsCounter = 0;
    float absFps = 0.0f;
    bool isInit = false;
};

}  // namespace Game::GlobalComponent
