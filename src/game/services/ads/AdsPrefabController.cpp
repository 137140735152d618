/*
 * Lets the first ads object persist and destroys later copies.
 */
#include "game/services/ads/AdsPrefabController.h"

void AdsPrefabController::WhenAwake() {
    if (std::exchange(created, true)) {
        Engine::Destroy(Object());
    } else {
        Object().KeepAcrossScenes();
    }
}
