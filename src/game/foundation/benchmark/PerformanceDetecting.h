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

    void PlayAnyway();
    void PlayBonusGame();

private:
    void Conclude(float res);

    float detectingTime = 0.0f;
    int index = 0;
    Engine::OrderedMap<Engine::Ref<PerformanceTest>, float> testResults;
    bool testEnd = false;
    bool startTesting = false;
};

}  // namespace Game::GlobalComponent
