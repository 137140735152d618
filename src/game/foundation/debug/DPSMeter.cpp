/*
 * Adds up hit damage and logs the total and the average each time a window of time seconds is
 * full. The first hit starts the clock, and later windows follow without waiting for another.
 */
#include "game/foundation/debug/DPSMeter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace Engine;
using Game::Character::CharacterController::DamageType;

void DPSMeter::OnHit(DamageType /*damageType*/, Ref<HitEntity> /*owner*/, float damage, Vec3 /*hitPos*/,
                     Vec3 /*hitVector*/, float /*defenceReduction*/) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::EachStep() {
    if (!TimerStarted) return;
    if (timer < time) {
        timer += Time::StepLength();
        return;
    }
    Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    curDmg = 0;
    timer = 0;
}
