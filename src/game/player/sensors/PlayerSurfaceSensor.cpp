#include "game/player/sensors/PlayerSurfaceSensor.h"

#include "game/combat/screen/UnderwaterEffect.h"
#include "game/player/body/Player.h"
#include "game/player/interaction/PlayerInteractionsManager.h"

namespace Game::Character {

using namespace Engine;

void PlayerSurfaceSensor::WhenAwake() {
    SurfaceSensor::WhenAwake();
    if (!underwaterEffect) underwaterEffect = FindInScenes<GlobalComponent::UnderwaterEffect>();
}

void PlayerSurfaceSensor::EachStep() {
    CheckSurface();
    // The player checks for himself on foot, but is disabled while he drives.
    const auto interactions = PlayerInteractionsManager::Instance();
    if (player && interactions && interactions->inVehicle) player->CheckDrowning();
    if (underwaterEffect && (AboveWater() || InWater())) underwaterEffect->depth = waterHeight;
}

}  // namespace Game::Character
