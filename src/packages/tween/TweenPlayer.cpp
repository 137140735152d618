/*
 * Each frame moves the normalized time in the playing direction, applies the tracks there, and
 * stops once the end it was heading for is reached.
 */
#include "packages/tween/TweenPlayer.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rectangle.h"

namespace Tween {

using namespace Engine;

void TweenPlayer::Sample() {
    for (const Track& track : Tracks) {
        // Unclamped, so that OutBack can carry the value past To.
        const Vec3 value = Vec3::LerpUnclamped(track.From, track.To, Eased(track.Easing, normalizedTime));
        switch (track.Changes) {
            case Track::Kind::Scale:
                track.Target->SetLocalScale(value);
                break;
            case Track::Kind::Alpha:
                track.Target->GetOrAddComponent<Gui::CanvasGroup>()->Alpha = value.x;
                break;
            case Track::Kind::AnchoredPosition:
                Gui::Rectangle::Of(track.Target)->SetAnchoredPosition(value.XY());
                break;
        }
    }
}

void TweenPlayer::EachFrame() {
    if (!IsPlaying()) return;
    // A frame of 0.05 s with a Duration of 0.2 moves it by 0.25; a zero duration jumps to the end.
    SetNormalizedTime(normalizedTime + direction * (Duration > 0 ? Time::UnscaledDelta() / Duration : 1));
    Sample();

    // The exact comparison works because the setter clamps.
    const bool isBack = direction < 0 && normalizedTime == 0;
    if (isBack || (direction > 0 && normalizedTime == 1)) Stop();
    // Raised after Stop, so that a listener may start playing again.
    if (isBack) BackArrived.Raise();
}

}  // namespace Tween
