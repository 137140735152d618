/*
 * Moves its object after a target by Lerp or SmoothDamp, in either the update or the late update,
 * and places it directly when smoothing is off. WhenAwake has to run first, as it fills in the
 * target and the offset that the other methods use.
 */
#include "game/ui/widgets/SmoothGraphic.h"

#include "engine/core/Time.h"

using namespace Engine;

void SmoothGraphic::ResetCurrentPosition() {
    currentPosition = target->Position() + WorldOffset();
}

void SmoothGraphic::WhenAwake() {
    tr = Object();
    if (!target) target = tr->Parent();
    currentPosition = tr->Position();
    localPositionOffset = tr->LocalPosition();
}

void SmoothGraphic::WhenEnabled() {
    // Starts at the goal, so the object does not glide in from where it was when disabled.
    ResetCurrentPosition();
}

void SmoothGraphic::EachFrame() {
    if (!enableSmooth) {
        currentPosition = target->Position();
        // Keeps an old speed from carrying over when smoothing is turned on later.
        refVelocity = Vec3::Zero;
        tr->SetPosition(currentPosition);
    } else if (updateType == UpdateType::Update) {
        Follow();
    }
}

void SmoothGraphic::AfterFrame() {
    if (enableSmooth && updateType == UpdateType::LateUpdate) Follow();
}

Vec3 SmoothGraphic::WorldOffset() const {
    // Taking the position away again leaves just the offset, turned and scaled as the object is
    // now.
    return tr->PointToWorld(localPositionOffset) - tr->Position();
}

void SmoothGraphic::Follow() {
    Vec3 goal = target->Position() + WorldOffset();
    // Aims past the goal by the gap still open: from 10 with a goal of 14, it heads for 18.
    if (extrapolatePosition) goal += goal - currentPosition;
    // Lerp covers delta times speed of the gap: 0.02 seconds at 20 gives 0.4.
    currentPosition = smoothType == SmoothType::Lerp
                          ? Vec3::Lerp(currentPosition, goal, Time::Delta() * lerpSpeed)
                          : Vec3::SmoothDamp(currentPosition, goal, refVelocity, smoothDampTime, Time::Delta());
    tr->SetPosition(currentPosition);
}
