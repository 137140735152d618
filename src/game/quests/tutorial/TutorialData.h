#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/singletons/GlobalConfig.h"

namespace Events {
class AssetEvent;
}  // namespace Events

namespace Kr::Scripts {

/// The tutorial's steps and the one that the player is at.
class TutorialData : public OmbrixEngine::Core::GlobalConfig<TutorialData> {
public:
    std::vector<std::string> steps;
    Engine::Ref<Events::AssetEvent> stepTutorial;  ///< Raised on every change of step.

    int StepIndex() const { return index; }
    void SetStepIndex(int value) { index = value; }
    /// Empty outside the tutorial.
    std::string GetStep() const;
    void SetStep(int stepIndex);
    /// Does nothing unless that is the current step.
    void NextStepFrom(const std::string& step);

private:
    int index = -1;
};

}  // namespace Kr::Scripts
