/*
 * Each frame, while following is active, sorts the distance to the target into too close, normal
 * or too far. Entering a bad state shows its alert, and time spent outside the normal band adds up
 * until "Fail" goes to the quest control.
 */
#include "game/quests/scenery/Kr_FollowTarget.h"

#include "engine/core/Time.h"
#include "packages/quests/AlertDisplay.h"
#include "packages/quests/QuestControl.h"

using namespace Engine;

namespace Kr::Scripts {

void Kr_FollowTarget::EachFrame() {
    constexpr float GraceTime = 3.0f;  // Seconds.
    if (!isActiveFollow) return;

    const float distance = Vec3::Distance(targetFollow->Position(), Object().Position());
    const StateFollow state = distance < rangeMin   ? StateFollow::TOO_CLOSE
                              : distance > rangeMax ? StateFollow::TOO_FAR
                                                    : StateFollow::NORMAL;
    // Only a change of state alerts, so staying too far away does not repeat the message.
    if (state != currentState && state != StateFollow::NORMAL)
        Quests::AlertDisplay::ShowAlert(state == StateFollow::TOO_CLOSE ? alertTooClose : alertTooFar);
    currentState = state;
    // Going straight from too close to too far keeps the time already counted; only NORMAL resets
    // it.
    secondsOutOfRange = state == StateFollow::NORMAL ? 0.0f : secondsOutOfRange + Time::Delta();
    if (secondsOutOfRange > GraceTime) questControl->Send("Fail");
}

}  // namespace Kr::Scripts
