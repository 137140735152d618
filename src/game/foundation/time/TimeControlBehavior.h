#pragma once

#include "engine/core/Component.h"

namespace OmbrixEngine::Timer {

class TimeControllerElement;

/// Base of components that run on a time group; the element is added on first use.
class TimeControlBehavior : public Engine::Component {
public:
    Engine::Ref<TimeControllerElement> time();
    Engine::Ref<TimeControllerElement> timeRaw();

private:
    Engine::Ref<TimeControllerElement> element;
};

}  // namespace OmbrixEngine::Timer
