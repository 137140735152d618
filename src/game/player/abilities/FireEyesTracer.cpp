/*
 * Mirrors the steps of the base tracer for a second beam, drawn from the weapon's SecondMuzzle;
 * while there is no second beam, the frame and disable steps do nothing.
 */
#include "game/player/abilities/FireEyesTracer.h"

#include "engine/render/LineRenderer.h"
#include "game/player/abilities/FireEyes.h"

using namespace Engine;

void FireEyesTracer::ShootLaser() {
    if (!IsActiveAndEnabled() || !currentRangedWeapon) return;
    LaserTracer::ShootLaser();
    LineFromMuzzle(currentRangedWeapon.As<FireEyes>()->SecondMuzzle, secondLaser);
}

void FireEyesTracer::EachFrame() {
    if (!secondLaser) return;
    LaserTracer::EachFrame();
    Expire(secondLaser);
}

void FireEyesTracer::WhenDisabled() {
    if (!secondLaser) return;
    LaserTracer::WhenDisabled();
    Release(secondLaser);
}
