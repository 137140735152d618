/*
 * Ties the visibility of the listed objects to the timed effect, showing them on start and hiding
 * them on stop or timeout.
 */
#include "game/combat/visuals/BaseGameObjectsVFX.h"

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    BaseFX::StartEffect();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    BaseFX::StopEffect();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const auto& object : GameObjects) object->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const auto& object : GameObjects) {
        // Empty entries are skipped so that the rest are still hidden.
        if (object) object->SetActive(false);
    }
}
