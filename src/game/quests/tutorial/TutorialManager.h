#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Kr::Scripts {

class TutorialData;

/// Resumes and saves the tutorial, and shows its panel.
class TutorialManager : public Engine::Component {
public:
    std::vector<std::string> stepTutorialToShow;
    Engine::Ref<OmbrixEngine::UI::UIElement> container;
    Engine::Ref<TutorialData> tutorialData;
    int debugStepIndex = -1;  ///< 0 or more starts there and saves nothing.

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void SaveTutorialStep();
};

}  // namespace Kr::Scripts
