#include "game/player/abilities/FireEyesTracer.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/pool/PoolManager.h"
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
    if (Time::Now() > lastLaserTime + LifeTime) secondLaser->Points.clear();
}

void FireEyesTracer::WhenDisabled() {
    if (!secondLaser) return;
    LaserTracer::WhenDisabled();
    secondLaser->Points.clear();
    if (const auto pool = Game::GlobalComponent::PoolManager::Instance()) pool->ReturnToPool(secondLaser);
    secondLaser = nullptr;
}
