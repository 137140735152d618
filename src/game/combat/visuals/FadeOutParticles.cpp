/*
 * Runs two countdowns in turn, the delay and then the fade, and reloads both on each enable.
 */
#include "game/combat/visuals/FadeOutParticles.h"

#include "engine/core/Time.h"

using namespace Engine;

namespace Game::Particles {

void FadeOutParticles::WhenEnabled() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
}

void FadeOutParticles::EachFrame() {
    if (delayTimer > 0) {
        delayTimer -= Time::Delta();
    } else if (fadeOutProgress > 0) {
        // Falls by 1 per second, so a start of 1 lasts about a second.
        fadeOutProgress -= Time::Delta();
    }
}

}  // namespace Game::Particles
