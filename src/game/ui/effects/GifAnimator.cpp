/*
 * Steps through the pictures in real time while enabled, starting from the first at each enabling.
 */
#include "game/ui/effects/GifAnimator.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

using namespace Engine;

void GifAnimator::WhenEnabled() {
    StartRoutine(Play());
}

void GifAnimator::WhenDisabled() {
    StopAllRoutines();
}

Routine GifAnimator::Play() {
    while (true) {
        for (std::size_t index = 0; index < m_Images.size(); ++index) {
            m_TargetImage->Sprite = m_Images[index].Frame;
            co_await RealSeconds(m_Images[index].Delay);
        }
        // With an empty list this is the one wait, without which the loop would never give up
        // control.
        co_await NextFrame();
    }
}
