#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace OmbrixEngine::Timer {

/// Gives its object the time of a group, with a scale of its own.
class TimeControllerElement : public Engine::Component {
public:
    struct WaitCustom {
        Engine::Ref<TimeControllerElement> time;

        Engine::Routine WaitForSeconds(float seconds) const;
    };

    int groupName = 0;  ///< A group number.
    Engine::Ref<TimeControllerElement> timeLineParent;
    float timeScale = 1.0f;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }
    float deltaTime() const;
    Engine::Routine WaitForSeconds(float seconds);
    static int customParent(int value, const std::string& label);
};

}  // namespace OmbrixEngine::Timer
