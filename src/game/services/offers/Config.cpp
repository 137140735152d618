/*
 * Forwards to the ammo display's singleton, looked up on each call.
 */
#include "game/services/offers/Config.h"

#include "game/ui/weapons/PlayerEquipmentAmmoDisplay.h"

Engine::Ref<PlayerEquipmentAmmoDisplay> Config::playerEquipmentAmmoDisplay() {
    return PlayerEquipmentAmmoDisplay::Instance();
}
