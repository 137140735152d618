/*
 * Each frame moves the image's mix factor a share of the way to its target, on unscaled time.
 */
#include "game/combat/screen/BlackWhiteAmimation.h"

#include "engine/core/Time.h"
#include "game/ui/effects/UIColorBlackWhite.h"

using namespace Engine;

void BlackWhiteAmimation::WhenEnabled() {
    m_UIColor = GetComponent<UIColorBlackWhite>();
}

void BlackWhiteAmimation::EachFrame() {
    m_UIColor->mixFactor = Math::Lerp(m_UIColor->mixFactor, targetFactor, Time::UnscaledDelta() * speed);
}
