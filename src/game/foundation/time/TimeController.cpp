/*
 * Works out a group's frame time by scaling that of its parent, which it gets from TimeKeeper.
 */
#include "game/foundation/time/TimeController.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "game/foundation/time/TimeKeeper.h"

namespace OmbrixEngine::Timer {

float TimeController::deltaTime() const {
    return Engine::Time::Delta();
}

float TimeController::getDeltaTime() const {
    // Scales multiply up the chain: 0.5 under 0.5 gives a quarter of the frame time. Parents must
    // not form a loop, or the recursion would not end.
    return TimeKeeper::Instance()->DeltaTimeOf(parent) * timScale;
}

int TimeController::customParent(int value, const std::string& /*label*/) {
    // Limits only the top: with three groups, 5 becomes 3.
    return std::min(value, Engine::SizeOf(TimeKeeper::Instance()->timerGroup));
}

}  // namespace OmbrixEngine::Timer
