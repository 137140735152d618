/*
 * Extends the water sensor with a periodic depth check on a hit entity handed in through Init.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/player/sensors/WaterSensor.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Character {

/// Drowns a character that sinks too deep.
class CharacterWaterSensor : public WaterSensor {
public:
    static constexpr float slowUpdateTime = 0.25f;  ///< Seconds.

    bool CWS_DebugLog = false;
    // Measured from the entity's position up to the water surface; reaching it exactly counts as
    // drowning.
    float DepthForDrowning = 1.6f;  ///< Metres.
    int DrowningDamageMult = 1;

    using WaterSensor::Init;
    void Init(Engine::Ref<CharacterController::HitEntity> hitEntity);

    void WhenAwake() override;
    void EachStep() override;

private:
    void CheckDrowning();

    // While null, CheckDrowning does nothing.
    Engine::Ref<CharacterController::HitEntity> currentHitEntity;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Character
