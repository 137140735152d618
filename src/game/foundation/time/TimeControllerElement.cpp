/*
 * Supplies an object's frame time and waits measured in it. The time is taken whole from the
 * parent element if there is one, and otherwise from the group, times the element's own scale.
 */
#include "game/foundation/time/TimeControllerElement.h"

#include "game/foundation/time/TimeController.h"
#include "game/foundation/time/TimeKeeper.h"

namespace OmbrixEngine::Timer {

using namespace Engine;

Routine TimeControllerElement::WaitCustom::WaitForSeconds(float seconds) const {
    return time->WaitForSeconds(seconds);
}

float TimeControllerElement::deltaTime() const {
    if (timeLineParent) return timeLineParent->deltaTime();
    return TimeKeeper::Instance()->DeltaTimeOf(groupName) * timeScale;
}

Routine TimeControllerElement::WaitForSeconds(float seconds) {
    // At half speed, a wait of 2 seconds takes about 4. At scale zero it does not advance, and for
    // zero seconds it ends without waiting a frame.
    for (float waited = 0; waited < seconds; waited += deltaTime()) co_await EndOfFrame();
}

int TimeControllerElement::customParent(int value, const std::string& label) {
    return TimeController::customParent(value, label);
}

}  // namespace OmbrixEngine::Timer
