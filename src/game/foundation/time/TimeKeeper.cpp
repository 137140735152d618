/*
 * Holds the ordered list of time groups and finds them by number or name. DeltaTimeOf and
 * TimeController::getDeltaTime call each other up the parent chain, until a number names no group
 * and the engine's frame time ends it.
 */
#include "game/foundation/time/TimeKeeper.h"
#include "engine/core/Time.h"

#include "game/foundation/collections/ArrayExtension.h"
#include "game/foundation/time/TimeController.h"

namespace OmbrixEngine::Timer {

using namespace Engine;

void TimeKeeper::addTimerGroup(Ref<TimeController> controller) {
    if (!Contains(timerGroup, controller)) timerGroup.push_back(controller);
}

void TimeKeeper::removeTimerGroup(Ref<TimeController> controller) {
    // Numbers are positions, so the groups after the removed one each move down by one.
    RemoveFirst(timerGroup, controller);
}

Ref<TimeController> TimeKeeper::getTimeController(int number) const {
    // Zero, negative numbers and numbers past the end give null, which DeltaTimeOf relies on.
    return number >= 1 && number <= SizeOf(timerGroup) ? timerGroup[number - 1] : nullptr;
}

int TimeKeeper::getTimeLineIndex(const std::string& name) const {
    // A negative index is raised to 0 before the 1 is added, so the result is never 0, the root's
    // number.
    return std::max(IndexOf(timerGroup, getTimer(name)), 0) + 1;
}

Ref<TimeController> TimeKeeper::getTimer(const std::string& name) const {
    return ArrayExtension::Find(timerGroup, [&](const auto& group) { return group->nameGroup == name; });
}

std::vector<std::string> TimeKeeper::getAllTimerName() const {
    // "Root" takes index 0, so that each name's index equals its group's number.
    std::vector<std::string> names{"Root"};
    for (const auto& group : timerGroup) names.push_back(group->nameGroup);
    return names;
}

float TimeKeeper::DeltaTimeOf(int number) const {
    const auto group = getTimeController(number);
    return group ? group->getDeltaTime() : Time::Delta();
}

}  // namespace OmbrixEngine::Timer
