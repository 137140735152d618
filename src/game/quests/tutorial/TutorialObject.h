#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kr::Scripts {

/// A widget that stands out during one step of the tutorial.
class TutorialObject : public Engine::Component {
public:
    std::string stepTutorial;
    bool bringToFront = false;
    Engine::Event<> highlightEvent;
    Engine::Event<> normalEvent;

    void Tutorial();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    bool activeTutorial = false;
};

}  // namespace Kr::Scripts
