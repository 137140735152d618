#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/singletons/PersistentSingleton.h"

namespace OmbrixEngine::Timer {

class TimeController;

/// The list of time groups. Groups are numbered from 1, and 0 is the root.
class TimeKeeper : public OmbrixEngine::Core::PersistentSingleton<TimeKeeper> {
public:
    std::vector<Engine::Ref<TimeController>> timerGroup;

    void addTimerGroup(Engine::Ref<TimeController> controller);
    void removeTimerGroup(Engine::Ref<TimeController> controller);
    Engine::Ref<TimeController> getTimeController(int number) const;
    int getTimeLineIndex(const std::string& name) const;
    Engine::Ref<TimeController> getTimer(const std::string& name) const;
    std::vector<std::string> getAllTimerName() const;

    /// The frame time in that group; the engine's own for a number that names none.
    float DeltaTimeOf(int number) const;
};

}  // namespace OmbrixEngine::Timer
