/*
 * Advances along a curve in unscaled time and writes the result to the UIColorShine on the same
 * object, whose UpdateShader passes it on.
 */
#include "game/ui/effects/ShineAnimation.h"

#include "engine/core/Time.h"
#include "game/ui/effects/UIColorShine.h"

using namespace Engine;

void ShineAnimation::WhenEnabled() {
    t = 0;
    m_UIColorShine = GetComponent<UIColorShine>();
}

void ShineAnimation::EachFrame() {
    t += speed * Time::UnscaledDelta();
    m_UIColorShine->shinePositon = animCurve.Evaluate(t);
}
