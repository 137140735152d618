/*
 * Refreshes the water state each step and, at the slower pace of slowUpdateProc, tells the hit
 * entity whether it is drowning; nothing is reported until Init has supplied that entity.
 */
#include "game/player/sensors/CharacterWaterSensor.h"

#include "game/player/damage/HitEntity.h"

namespace Game::Character {

using namespace Engine;

void CharacterWaterSensor::WhenAwake() {
    WaterSensor::WhenAwake();
    slowUpdateProc = {[this] { CheckDrowning(); }, slowUpdateTime};
}

void CharacterWaterSensor::EachStep() {
    CheckSurface();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::Init(Ref<CharacterController::HitEntity> hitEntity) {
    Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::CheckDrowning() {
    if (!currentHitEntity) return;
    // With water at 10 and the body at 8, 10 >= 8 + 1.6 holds, so it drowns and 8.4 is passed on.
    if (waterHeight >= currentHitEntity->Object().Position().y + DepthForDrowning) {
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1.0f);
    } else {
        currentHitEntity->SetIsInWater(false);
    }
}

}  // namespace Game::Character
