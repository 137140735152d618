#pragma once

#include "engine/core/Event.h"
#include "game/foundation/time/TimeControlBehavior.h"

namespace OmbrixEngine::Core {

/// A pair of bound events that start and stop some feedback.
class FeedBackAction : public OmbrixEngine::Timer::TimeControlBehavior {
public:
    Engine::Event<> onPlayEvent;
    Engine::Event<> onStopEvent;

    void Play();
    void Stop();
};

}  // namespace OmbrixEngine::Core
