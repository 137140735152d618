#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"

class LoadSceneController;

namespace Game::GlobalComponent {

class PerformanceTest;

/// Runs the benchmark's groups of tests and picks a graphics level from the score.
class PerformanceDetecting : public Engine::Component {
public:
    struct TestGroup {
        std::string Name;
        std::vector<Engine::Ref<PerformanceTest>> PerformanceTests;
    };

    float ResultToUltraQuality = 95.0f;
    float ResultToHighQuality = 70.0f;
    float ResultToMidQuality = 50.0f;
    float ResultToLowQuality = 20.0f;
    int MinRam = 600;  ///< Megabytes.
    std::vector<TestGroup> TestGroups;
    Engine::Ref<Engine::SceneObject> ResultPanel;
    Engine::Ref<LoadSceneController> MainMenuLoader;
    Engine::Ref<Engine::Gui::Slider> ProgressBar;
    Engine::Ref<Engine::Gui::Label> ProgressText;
    Engine::Ref<Engine::Gui::Label> Test;  ///< Shows the memory size.
    bool IsDebug = false;

    /// Whether the profile says that the benchmark is behind us.
    static bool IsDone();

    void PlayAnyway();
    void PlayBonusGame();

    void WhenStarted() override;
    void EachStep() override;
    void EachFrame() override;

private:
    /// Not a number while there are no scores.
    float CalcResult() const;
    bool IsFailing() const { return CalcResult() < ResultToMidQuality; }
    void StartGroup();
    void EndTest(float result, Engine::Ref<PerformanceTest> test);
    void BuildDebugOverlay();
    void Conclude(float res);

    float detectingTime = 0.0f;
    int index = 0;
    Engine::OrderedMap<Engine::Ref<PerformanceTest>, float> testResults;
    std::vector<Engine::Ref<Engine::Gui::Label>> debugLabels;
    bool testEnd = false;
    bool startTesting = false;
};

}  // namespace Game::GlobalComponent
