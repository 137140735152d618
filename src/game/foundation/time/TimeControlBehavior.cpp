/*
 * Finds or adds the object's time element and caches it. time() looks for an existing one first
 * and puts one it has to add in the "Global" group, while timeRaw() adds one without looking or
 * setting a group.
 */
#include "game/foundation/time/TimeControlBehavior.h"

#include "game/foundation/time/TimeControllerElement.h"
#include "game/foundation/time/TimeKeeper.h"

namespace OmbrixEngine::Timer {

Engine::Ref<TimeControllerElement> TimeControlBehavior::time() {
    if (!element) element = GetComponent<TimeControllerElement>();
    // timeRaw() fills the cached element, so the return below hands out the new one.
    if (!element) timeRaw()->groupName = TimeKeeper::Instance()->getTimeLineIndex("Global");
    return element;
}

Engine::Ref<TimeControllerElement> TimeControlBehavior::timeRaw() {
    if (!element) element = Object().AddComponent<TimeControllerElement>();
    return element;
}

}  // namespace OmbrixEngine::Timer
