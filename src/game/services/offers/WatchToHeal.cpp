/*
 * Trades a video for health: the player's touch on the pickup starts the ad, and the reward
 * callback deactivates the pickup and passes heal to the main character.
 */
#include "game/services/offers/WatchToHeal.h"

#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/services/offers/AdOffers.h"

void WatchToHeal::WhenTriggerEnters(Engine::Ref<Engine::Collider> other) {
    if (!AdOffers::IsPlayer(other)) return;
    AdOffers::Watch(this, "RW_WatchToCollectHeal_Map", [this] {
        Object().SetActive(false);
        Kr::Scripts::GlobalVariables::Instance()->MainCharacter()->OnHealthPickUp(static_cast<float>(heal));
    });
}
