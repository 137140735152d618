#pragma once

#include <string>
#include <vector>

#include "game/foundation/benchmark/PerformanceTest.h"

namespace Game::GlobalComponent {

class Variants {
public:
    /// The patterns that the test matches.
    static std::vector<std::string> variantsCopy();
};

/// Scores the processor by how long a batch of pattern matching takes.
class CPUTest : public PerformanceTest {
public:
    static constexpr float point = 0.27f;
    static constexpr float MaxLeadTime = 50.0f;  ///< Milliseconds.

    int count = 100;

    void Init() override;
    void EndTesting() override;

    void EachStep() override;

private:
    double time = 0.0;  ///< Milliseconds at which the last step began.
    double t = 0.0;     ///< Milliseconds that the last step took.
    double absLeadTime = 0.0;
    bool isInit = false;
    float timer = 0.0f;
    std::vector<double> results;
};

}  // namespace Game::GlobalComponent
