/*
 * Watches whether the player is in a vehicle and passes each accepted change on to the GPS
 * manager.
 */
#include "game/ui/gps/GPSEnableHelper.h"

#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/ui/gps/GPSManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::GPS::GPSManager;

void GPSEnableHelper::WhenStarted() {
    gpsManager = GetComponent<GPSManager>();
    playerIntManager = PlayerInteractionsManager::Instance();
    if (!gpsManager || !playerIntManager) SetEnabled(false);
}

void GPSEnableHelper::EachFrame() {
    if (playerIntManager->inVehicle == inVehicle) return;
    // A vehicle that is already gone must still switch the line off.
    const auto vehicle = playerIntManager->LastDrivableVehicle();
    // Leaving inVehicle as it was repeats this check next frame, so a vehicle without GPS, or one
    // not known yet, does not use up the change.
    if (vehicle ? !vehicle->HasGPS() : !inVehicle) return;
    inVehicle = playerIntManager->inVehicle;
    gpsManager->EnableGPS(inVehicle);
}
