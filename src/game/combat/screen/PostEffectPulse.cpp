/*
 * Tweens progress from 0 to 1, passes the curve's remapped value to Show at each step and ends
 * with Finish.
 */
#include "game/combat/screen/PostEffectPulse.h"

#include "packages/tween/Tween.h"

using namespace Engine;

// Position and intensity are ignored; the curve and its range alone shape the pulse.
void PostEffectPulse::Play(Vec3 /*position*/, float /*intensity*/) {
    const auto step = [this](float progress) {
        Show(Math::Lerp(remapMin, remapMax, animationCurve.Evaluate(progress)));
    };
    Tween::FromTo(this, step, 0, 1, duration).OnComplete(Guarded(this, [this] { Finish(); }));
}
